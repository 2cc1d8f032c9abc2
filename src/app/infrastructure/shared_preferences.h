#pragma once

#include "engine/method_channel.h"

#include <QCoroTask>
#include <QString>
#include <optional>

namespace tavrimo {

// The platform's preferences store, answered by the host over the channel
// "tavrimo/shared_preferences". Every call fails with the channel's error when the host does.
class SharedPreferences {
public:
    explicit SharedPreferences(engine::BinaryMessenger &messenger);

    QCoro::Task<std::optional<QString>> getString(QString key) const;
    // Fails when the store did not take the value.
    QCoro::Task<> setString(QString key, QString value) const;
    QCoro::Task<> remove(QString key) const;

private:
    engine::MethodChannel m_channel;
};

// The store answered, but not the way its protocol says.
class PreferencesStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tavrimo
