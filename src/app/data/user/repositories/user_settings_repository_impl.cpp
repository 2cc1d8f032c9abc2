/*
 * Maps each user setting to one key of the box. Flags go through `flag` and writes through `put`,
 * while the appearance is offered as a stream that follows its key. Reads check the stored type
 * and fall back to a default, so a missing or mistyped entry does not fail.
 */
#include "data/user/repositories/user_settings_repository_impl.h"

#include "data/kv/watch_key.h"
#include "data/user/repositories/box_values.h"

namespace tavrimo {

namespace {

// Saved settings are found by these exact names; after renaming one, the value stored under the
// old name is no longer read.
const QString kAppearance = QStringLiteral("appearance");
const QString kProgressSyncEnabled = QStringLiteral("isProgressSyncEnabled");
const QString kSyncOfferDialogShown = QStringLiteral("syncOfferDialogShown");
const QString kLastUpdateCheckTime = QStringLiteral("lastUpdateCheckTime");
const QString kUserDataMigrated = QStringLiteral("isUserDataMigrated");
const QString kMultiCasesDataMigrated = QStringLiteral("isMultiCasesDataMigrated");

// Nothing stored, and an index this build does not know, both mean the system appearance.
AppAppearance appearanceFrom(const QVariant &stored)
{
    const std::optional<qint64> index = box_values::readInteger(stored);
    if (!index)
        return AppAppearance::system;
    return enumAt<AppAppearance>(kAppAppearanceNames, *index).value_or(AppAppearance::system);
}

} // namespace

UserSettingsRepositoryImpl::UserSettingsRepositoryImpl(KeyValueBox &box) : m_box(box) {}

Stream<AppAppearance> UserSettingsRepositoryImpl::appearance() const
{
    return watchKey(m_box, kAppearance).map(appearanceFrom);
}

// Stored as the enumerator's number, which appearanceFrom later uses as an index into
// kAppAppearanceNames, so the two orders must agree.
QCoro::Task<> UserSettingsRepositoryImpl::saveAppearance(AppAppearance appearance)
{
    return put(kAppearance, static_cast<int>(appearance));
}

bool UserSettingsRepositoryImpl::isProgressSyncEnabled() const
{
    return flag(kProgressSyncEnabled);
}

QCoro::Task<> UserSettingsRepositoryImpl::setProgressSyncEnabled(bool enabled)
{
    return put(kProgressSyncEnabled, enabled);
}

bool UserSettingsRepositoryImpl::isSyncOfferDialogShown() const
{
    return flag(kSyncOfferDialogShown);
}

// Goes one way: this class has no call that sets the flag back to false.
QCoro::Task<> UserSettingsRepositoryImpl::setSyncOfferDialogShown()
{
    return put(kSyncOfferDialogShown, true);
}

// Nothing means no usable time is stored; a stored 0 is a real time, the start of 1970 in UTC.
std::optional<QDateTime> UserSettingsRepositoryImpl::lastUpdateCheckTime() const
{
    const std::optional<qint64> ms = box_values::readInteger(m_box.get(kLastUpdateCheckTime));
    if (!ms)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*ms).toLocalTime();
}

// Milliseconds since the epoch do not depend on the time zone, so the moment stays the same if the
// zone changes before it is read back.
QCoro::Task<> UserSettingsRepositoryImpl::setLastUpdateCheckTime(QDateTime time)
{
    return put(kLastUpdateCheckTime, time.toMSecsSinceEpoch());
}

bool UserSettingsRepositoryImpl::isUserDataMigrated() const
{
    return flag(kUserDataMigrated);
}

QCoro::Task<> UserSettingsRepositoryImpl::setUserDataMigrated()
{
    return put(kUserDataMigrated, true);
}

bool UserSettingsRepositoryImpl::isMultiCasesDataMigrated() const
{
    return flag(kMultiCasesDataMigrated);
}

QCoro::Task<> UserSettingsRepositoryImpl::setMultiCasesDataMigrated()
{
    return put(kMultiCasesDataMigrated, true);
}

// A missing or non-bool entry counts as false, so a migration without a stored flag reads as not
// done.
bool UserSettingsRepositoryImpl::flag(const QString &key) const
{
    return box_values::readBool(m_box.get(key)).value_or(false);
}

QCoro::Task<> UserSettingsRepositoryImpl::put(QString key, QVariant value)
{
    return m_box.put(std::move(key), std::move(value));
}

} // namespace tavrimo
