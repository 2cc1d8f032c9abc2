#pragma once

#include "engine/binary_messenger.h"
#include "engine/method_channel.h"

#include <QHash>
#include <QString>
#include <optional>

namespace testing_support {

// Answers the secure-storage channel from memory, as the host's Keychain plugin would.
class InMemorySecureStorage {
public:
    explicit InMemorySecureStorage(engine::BinaryMessenger &messenger);

    engine::MethodChannel channel() const { return m_channel; }

    QHash<QString, QString> entries;
    // Every call of these methods fails with this code until cleared.
    std::optional<QString> readErrorCode;
    std::optional<QString> writeErrorCode;
    std::optional<QString> deleteErrorCode;
    int reads = 0;
    int deletes = 0;

private:
    engine::MethodChannel m_channel;
};

} // namespace testing_support
