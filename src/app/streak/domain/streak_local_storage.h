#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

namespace tavrimo {

// The dedupe key of the last status message shown, so that each message shows once.
class StreakLocalStorage {
public:
    virtual ~StreakLocalStorage() = default;

    virtual std::optional<QString> getLastDialogKey() const = 0;
    // An empty key is not stored.
    virtual QCoro::Task<> saveLastDialogKey(QString key) = 0;
};

} // namespace tavrimo
