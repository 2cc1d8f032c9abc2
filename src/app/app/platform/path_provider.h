#pragma once

#include "engine/method_channel.h"

#include <QCoroTask>

namespace tavrimo {

// The standard folders, as the host's plugin reports them.
class PathProvider {
public:
    explicit PathProvider(engine::BinaryMessenger &messenger);

    QCoro::Task<QString> applicationDocumentsFolder() const;

private:
    engine::MethodChannel m_channel;
};

} // namespace tavrimo
