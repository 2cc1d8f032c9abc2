#pragma once

#include "data/kv/key_value_store.h"

#include <QCoroTask>

#include <memory>

namespace tavrimo {

// Start-up entry of the key-value store.
class HiveUtils {
public:
    // Creates the folder when missing, removes what interrupted writes left there and returns the
    // store over it; no box is opened.
    // Fails when the folder cannot be created.
    static QCoro::Task<std::shared_ptr<KeyValueStore>> init(QString folder, KeyValueStore::ReportHook report = {});
};

} // namespace tavrimo
