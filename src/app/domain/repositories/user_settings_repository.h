#pragma once

#include "common/reactive/stream.h"
#include "domain/app_appearance.h"

#include <QCoroTask>
#include <QDateTime>
#include <optional>

namespace tavrimo {

// The user's choices and one-time flags. Reads are synchronous; writes complete once stored.
class UserSettingsRepository {
public:
    virtual ~UserSettingsRepository() = default;

    // The stored choice first, then every change.
    virtual Stream<AppAppearance> appearance() const = 0;
    // Shows the choice at once; completes once it is stored, and fails when it cannot be (a full
    // disk), the stored file then staying as it was.
    virtual QCoro::Task<> saveAppearance(AppAppearance appearance) = 0;

    virtual bool isProgressSyncEnabled() const = 0;
    virtual QCoro::Task<> setProgressSyncEnabled(bool enabled) = 0;

    virtual bool isSyncOfferDialogShown() const = 0;
    virtual QCoro::Task<> setSyncOfferDialogShown() = 0;

    // Local time; none when no check has completed yet.
    virtual std::optional<QDateTime> lastUpdateCheckTime() const = 0;
    virtual QCoro::Task<> setLastUpdateCheckTime(QDateTime time) = 0;

    virtual bool isUserDataMigrated() const = 0;
    virtual QCoro::Task<> setUserDataMigrated() = 0;

    virtual bool isMultiCasesDataMigrated() const = 0;
    virtual QCoro::Task<> setMultiCasesDataMigrated() = 0;
};

} // namespace tavrimo
