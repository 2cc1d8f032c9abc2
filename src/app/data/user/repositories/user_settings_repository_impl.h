/*
 * Declares the box-backed user settings, where plain getters read the current value at once and
 * setters return a task to await. Only the appearance can be watched for changes.
 */
#pragma once

#include "data/kv/key_value_box.h"
#include "domain/repositories/user_settings_repository.h"

namespace tavrimo {

// The user's choices in the box "user_settings". The box must outlive the repository.
class UserSettingsRepositoryImpl final : public UserSettingsRepository {
public:
    explicit UserSettingsRepositoryImpl(KeyValueBox &box);

    Stream<AppAppearance> appearance() const override;
    QCoro::Task<> saveAppearance(AppAppearance appearance) override;

    bool isProgressSyncEnabled() const override;
    QCoro::Task<> setProgressSyncEnabled(bool enabled) override;

    bool isSyncOfferDialogShown() const override;
    QCoro::Task<> setSyncOfferDialogShown() override;

    // Absent until a time has been stored; returned in local time.
    std::optional<QDateTime> lastUpdateCheckTime() const override;
    QCoro::Task<> setLastUpdateCheckTime(QDateTime time) override;

    // The migration flags can be set but not unset through this interface.
    bool isUserDataMigrated() const override;
    QCoro::Task<> setUserDataMigrated() override;

    bool isMultiCasesDataMigrated() const override;
    QCoro::Task<> setMultiCasesDataMigrated() override;

private:
    // Shared read of the yes/no settings; false when nothing usable is stored.
    bool flag(const QString &key) const;
    QCoro::Task<> put(QString key, QVariant value);

    KeyValueBox &m_box;
};

} // namespace tavrimo
