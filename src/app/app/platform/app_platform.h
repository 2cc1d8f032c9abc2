#pragma once

#include "data/kv/record_adapter.h"

#include <QCoroTask>
#include <QString>

namespace engine {
class BinaryMessenger;
}

namespace tavrimo {

class KeyValueBox;

// What start-up and the composition root need from the platform: the documents folder and
// the key-value store. The store owns the boxes it opens.
class AppPlatform {
public:
    virtual ~AppPlatform() = default;

    // The channels to the host's plugins.
    virtual engine::BinaryMessenger &messenger() = 0;
    virtual QCoro::Task<QString> documentsFolder() = 0;
    // Prepares the key-value store; opens no box.
    virtual QCoro::Task<> initKeyValueStore() = 0;
    virtual QCoro::Task<KeyValueBox *> openBox(QString name) = 0;
    // Records of this type may then be stored in any box opened later.
    virtual void registerRecordAdapter(AnyRecordAdapter adapter) = 0;
    // Opens a box of one record type; the record's adapter is registered before the box opens.
    virtual QCoro::Task<KeyValueBox *> openTypedBox(QString name, AnyRecordAdapter adapter) = 0;
};

} // namespace tavrimo
