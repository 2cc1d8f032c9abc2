/*
 * Answers the reminder page's requests for server data, push permission and navigation through the
 * app's own services. Some calls hand back the service's task unchanged; the others wait and
 * translate the outcome, so that a missing plugin becomes a status and a dialog's untyped QVariant
 * becomes a reminder or a bool. The services are held by reference and must outlive these objects
 * and their running tasks.
 */
#include "notifications/assembly/notifications_services.h"

#include "app/routing/app_router.h"
#include "common/async/run_detached.h"
#include "data/api/server_api.h"
#include "domain/device/device_push_token_info_storage.h"
#include "engine/method_channel.h"
#include "notifications/assembly/notifications_routes.h"
#include "push_notifications/push_notifications_plugin.h"

namespace tavrimo {

namespace {

// Drops the dialog's result, for callers that only need to know when it has ended.
QCoro::Task<> pushAndWait(AppRouter &router, QString name, QVariant argument = {})
{
    auto showing = router.push(std::move(name), std::move(argument));
    co_await std::move(showing);
}

} // namespace

QCoro::Task<QList<StreakReminder>> NotificationsRepositoryImpl::getStreakReminderSchedule()
{
    return m_api.getStreakReminderSchedule();
}

QCoro::Task<StreakReminderResponse>
NotificationsRepositoryImpl::setStreakReminderSchedule(QList<StreakReminder> reminders)
{
    return m_api.setStreakReminderSchedule(std::move(reminders));
}

NotificationPermissionImpl::NotificationPermissionImpl(PushNotificationsPlugin &plugin,
                                                       DevicePushTokenInfoStorage &tokens)
    : m_plugin(plugin),
      m_tokens(tokens)
{
}

QCoro::Task<PushPermissionStatus> NotificationPermissionImpl::status()
{
    try {
        auto asking = m_plugin.getPermissionStatus();
        co_return co_await std::move(asking);
    } catch (const engine::MissingPluginException &) {
        // Only a missing plugin is turned into a status; an exception of another type reaches the
        // caller.
        co_return PushPermissionStatus::notRequired;
    }
}

QCoro::Task<bool> NotificationPermissionImpl::request()
{
    return m_plugin.requestPermission();
}

QCoro::Task<> NotificationPermissionImpl::openSettings()
{
    return m_plugin.openNotificationSettings();
}

QCoro::Task<> NotificationPermissionImpl::saveToken()
{
    // Bound before the first wait, so the rest of the coroutine does not read this member through
    // the object again.
    DevicePushTokenInfoStorage &tokens = m_tokens;
    PushTokenWithProvider token;
    try {
        auto asking = m_plugin.getTokenWithProvider();
        token = co_await std::move(asking);
    } catch (const engine::MissingPluginException &) {
        co_return;
    }
    // A token that is absent or empty is not saved, which leaves the storage as it was.
    if (!token.token || token.token->isEmpty())
        co_return;
    auto saving = tokens.save(push_token_mapping::toDomain(token));
    co_await std::move(saving);
}

QCoro::Task<std::optional<StreakReminder>>
NotificationsRouterImpl::openSetReminderDialog(std::optional<QString> initialTime)
{
    QVariant argument;
    if (initialTime)
        argument = *initialTime;
    auto picking = m_router.push(notifications_routes::setReminderDialog, argument);
    const QVariant chosen = co_await std::move(picking);
    // An exact type check: anything but a QString, such as an invalid QVariant, counts as
    // cancelled. A picked "08:30" comes back as an enabled reminder at that time.
    if (chosen.metaType() != QMetaType::fromType<QString>())
        co_return std::nullopt;
    co_return StreakReminder{chosen.toString(), true};
}

void NotificationsRouterImpl::tooManyRemindersDialog()
{
    runDetached(pushAndWait(m_router, notifications_routes::tooManyRemindersDialog),
                QStringLiteral("reminders limit dialog"));
}

QCoro::Task<> NotificationsRouterImpl::showNotificationsSyncFailedDialog()
{
    return pushAndWait(m_router, notifications_routes::syncFailedDialog);
}

QCoro::Task<> NotificationsRouterImpl::showNoInternetDialog()
{
    auto showing = m_dialogs.noInternet({});
    co_await std::move(showing);
}

QCoro::Task<bool> NotificationsRouterImpl::showPushOfferSettingsDialog()
{
    auto asking = m_dialogs.pushOffer(
        QStringLiteral("Чтобы получать напоминания, включите уведомления в настройках приложения."));
    const QVariant answer = co_await std::move(asking);
    // Only a true of type bool is a yes; an empty answer is a refusal.
    co_return answer.metaType() == QMetaType::fromType<bool>() && answer.toBool();
}

void NotificationsRouterImpl::closePage()
{
    m_router.back();
}

} // namespace tavrimo
