/*
 * Holds the reminder page's state from loading to closing. Loading checks the network, then the
 * permission, then fetches the schedule; edits pass through setDraft, which changes the draft and
 * the shown list together, and close sends the draft if it was edited. When the user is sent to
 * the system settings, a flag tells onAppResumed to finish the loading. The cubit may be destroyed
 * while one of its coroutines waits, so they keep a QPointer to it and test that before touching
 * members again.
 */
#include "notifications/screens/notifications_cubit.h"

#include "common/async/run_detached.h"
#include "common/logging/log_categories.h"
#include "domain/network_availability.h"
#include "notifications/screens/notifications_ports.h"

#include <QPointer>
#include <algorithm>

namespace tavrimo {

namespace {

// Statuses left out here, such as notDetermined, count as not allowed.
bool allowsNotifications(PushPermissionStatus status)
{
    return status == PushPermissionStatus::authorized || status == PushPermissionStatus::provisional
        || status == PushPermissionStatus::ephemeral || status == PushPermissionStatus::notRequired;
}

// "HH:MM" with two-digit hours and minutes sorts as the day runs.
QList<StreakReminder> sortedByTime(QList<StreakReminder> reminders)
{
    // The times are compared as text: "08:05" comes before "19:30", but "9:00" would land after
    // "10:00", so the leading zero matters.
    std::stable_sort(reminders.begin(), reminders.end(),
                     [](const StreakReminder &a, const StreakReminder &b) { return a.time < b.time; });
    return reminders;
}

// except is the row being edited, which must not count as its own duplicate; the default -1
// matches no row.
bool hasTime(const QList<StreakReminder> &reminders, const QString &time, qsizetype except = -1)
{
    for (qsizetype i = 0; i < reminders.size(); ++i) {
        if (i != except && reminders.at(i).time == time)
            return true;
    }
    return false;
}

} // namespace

NotificationsCubit::NotificationsCubit(Dependencies dependencies, QObject *parent)
    : StateHolder(NotificationsStateLoading{}, parent),
      m_dependencies(dependencies)
{
    notifyListSeparately(&NotificationsCubit::reminders, &NotificationsCubit::remindersChanged);
}

QCoro::Task<> NotificationsCubit::init()
{
    QPointer<NotificationsCubit> self(this);
    // Taken before the first wait, because the failure path below shows its dialog even when the
    // cubit is gone by then.
    NotificationsRouter &router = m_dependencies.router;
    bool failed = false;
    try {
        auto checking = m_dependencies.network.hasInternet();
        const bool online = co_await std::move(checking);
        if (!self)
            co_return;
        if (!online) {
            failed = true;
        } else {
            auto permitting = ensurePermission();
            const bool permitted = co_await std::move(permitting);
            // On false the page has already been closed or the settings opened, or the cubit is
            // gone, so there is nothing left to do here.
            if (!self || !permitted)
                co_return;
            auto loading = load();
            co_await std::move(loading);
        }
    } catch (const std::exception &error) {
        qCDebug(lcStreak) << "Reminders not loaded:" << error.what();
        // A catch block cannot contain co_await, so it only sets the flag; the dialog is shown
        // after it, in the same way as when offline.
        failed = true;
    }
    if (!failed)
        co_return;
    auto telling = router.showNoInternetDialog();
    co_await std::move(telling);
    if (self)
        self->m_dependencies.router.closePage();
}

// Answers true when the schedule may be loaded right away. Refusing the offer or the system
// request closes the page. A disallowed status other than notDetermined leads to the settings
// instead, and the answer is then false because onAppResumed takes over.
QCoro::Task<bool> NotificationsCubit::ensurePermission()
{
    QPointer<NotificationsCubit> self(this);
    NotificationPermission &permission = m_dependencies.permission;
    NotificationsRouter &router = m_dependencies.router;
    auto asking = permission.status();
    const PushPermissionStatus status = co_await std::move(asking);
    if (allowsNotifications(status))
        co_return true;
    auto offering = router.showPushOfferSettingsDialog();
    const bool accepted = co_await std::move(offering);
    if (!self)
        co_return false;
    if (!accepted) {
        router.closePage();
        co_return false;
    }
    if (status == PushPermissionStatus::notDetermined) {
        auto requesting = permission.request();
        const bool granted = co_await std::move(requesting);
        if (!self)
            co_return false;
        if (!granted) {
            router.closePage();
            co_return false;
        }
        auto saving = permission.saveToken();
        co_await std::move(saving);
        // The cubit may have gone while the token was being saved, and then the caller must not go
        // on to load.
        co_return bool(self);
    }
    // Set before the settings open, so that a resume arriving while openSettings is still pending
    // finds it.
    m_waitingForSettings = true;
    auto opening = permission.openSettings();
    co_await std::move(opening);
    co_return false;
}

QCoro::Task<> NotificationsCubit::load()
{
    QPointer<NotificationsCubit> self(this);
    auto loading = m_dependencies.repository.getStreakReminderSchedule();
    QList<StreakReminder> reminders = co_await std::move(loading);
    if (!self || isClosed())
        co_return;
    // The draft starts equal to the shown list and unmarked, so a page closed without edits sends
    // nothing.
    m_draft = reminders;
    m_hasUnsavedChanges = false;
    emitState(NotificationsStateLoaded{std::move(reminders), false});
}

QCoro::Task<> NotificationsCubit::onAppResumed()
{
    if (!m_waitingForSettings)
        co_return;
    // Cleared before the first wait, so that a second resume meanwhile does not load the schedule
    // twice. Ordinary resumes end at the check above.
    m_waitingForSettings = false;
    QPointer<NotificationsCubit> self(this);
    NotificationsRouter &router = m_dependencies.router;
    try {
        auto asking = m_dependencies.permission.status();
        const PushPermissionStatus status = co_await std::move(asking);
        if (!self)
            co_return;
        if (!allowsNotifications(status)) {
            router.closePage();
            co_return;
        }
        auto saving = m_dependencies.permission.saveToken();
        co_await std::move(saving);
        if (!self)
            co_return;
        auto loading = load();
        co_await std::move(loading);
    } catch (const std::exception &error) {
        qCDebug(lcStreak) << "Reminders not loaded after the settings:" << error.what();
        if (self)
            router.closePage();
    }
}

QCoro::Task<> NotificationsCubit::openSetReminderDialog()
{
    const NotificationsStateLoaded *shown = loaded();
    if (!shown)
        co_return;
    // Checked before the picker opens: with four reminders a fifth can be added, with five the
    // limit dialog appears instead.
    if (shown->reminders.size() >= kMaxReminders) {
        m_dependencies.router.tooManyRemindersDialog();
        co_return;
    }
    QPointer<NotificationsCubit> self(this);
    auto picking = m_dependencies.router.openSetReminderDialog(std::nullopt);
    const std::optional<StreakReminder> chosen = co_await std::move(picking);
    // The state may have been replaced while the picker was open, so loaded() is asked again and
    // shown is no longer used. A time already in the list is dropped without a message.
    if (!self || !chosen || !loaded() || hasTime(m_draft, chosen->time))
        co_return;
    QList<StreakReminder> draft = m_draft;
    draft.append({chosen->time, true});
    setDraft(sortedByTime(std::move(draft)), loaded()->isEditMode);
}

QCoro::Task<> NotificationsCubit::openEditReminderDialog(int index)
{
    if (!loaded() || index < 0 || index >= m_draft.size())
        co_return;
    QPointer<NotificationsCubit> self(this);
    const QString before = m_draft.at(index).time;
    auto picking = m_dependencies.router.openSetReminderDialog(before);
    const std::optional<StreakReminder> chosen = co_await std::move(picking);
    // The draft can shrink while the picker is open, so the index is checked again. Picking the
    // old time, or one that another row has, leaves the draft untouched and unmarked.
    if (!self || !chosen || chosen->time == before || !loaded() || index >= m_draft.size()
        || hasTime(m_draft, chosen->time, index))
        co_return;
    // The row keeps its enabled flag but may move: with 07:00 and 12:00, changing the first to
    // 21:00 gives 12:00, 21:00.
    QList<StreakReminder> draft = m_draft;
    draft[index].time = chosen->time;
    setDraft(sortedByTime(std::move(draft)), loaded()->isEditMode);
}

void NotificationsCubit::toggleReminder(int index, bool enabled)
{
    if (!loaded() || index < 0 || index >= m_draft.size())
        return;
    QList<StreakReminder> draft = m_draft;
    draft[index].enabled = enabled;
    setDraft(std::move(draft), loaded()->isEditMode);
}

void NotificationsCubit::deleteReminder(int index)
{
    if (!loaded() || index < 0 || index >= m_draft.size())
        return;
    QList<StreakReminder> draft = m_draft;
    draft.removeAt(index);
    // Deleting the last row also ends edit mode; with rows left, the mode stays as it was.
    const bool editMode = !draft.isEmpty() && loaded()->isEditMode;
    setDraft(std::move(draft), editMode);
}

void NotificationsCubit::toggleEditMode()
{
    if (const NotificationsStateLoaded *shown = loaded())
        emitState(NotificationsStateLoaded{shown->reminders, !shown->isEditMode});
}

// Only leaves edit mode. Nothing is sent here, and the unsaved mark stays until close.
void NotificationsCubit::saveReminders()
{
    if (const NotificationsStateLoaded *shown = loaded())
        emitState(NotificationsStateLoaded{shown->reminders, false});
}

// Marks a change without comparing it to the loaded schedule: switching a reminder off and on
// again still causes a send.
void NotificationsCubit::setDraft(QList<StreakReminder> draft, bool editMode)
{
    m_draft = draft;
    m_hasUnsavedChanges = true;
    emitState(NotificationsStateLoaded{std::move(draft), editMode});
}

void NotificationsCubit::close()
{
    if (!isClosed() && m_hasUnsavedChanges) {
        // Cleared first, so that closing twice sends once. flushReminders gets its own copy of the
        // draft and no pointer to the cubit, so it can finish after the cubit is gone; the
        // services it refers to must still be there.
        m_hasUnsavedChanges = false;
        runDetached(flushReminders(m_dependencies.router, m_dependencies.repository, m_dependencies.network, m_draft),
                    QStringLiteral("saving the reminders"));
    }
    StateHolder::close();
}

QCoro::Task<> flushReminders(NotificationsRouter &router, NotificationsRepository &repository,
                             NetworkAvailability &network, QList<StreakReminder> draft)
{
    // Stays false when offline, on an exception and on a response other than success, so all three
    // end in the same dialog.
    bool saved = false;
    try {
        auto checking = network.hasInternet();
        if (co_await std::move(checking)) {
            auto sending = repository.setStreakReminderSchedule(std::move(draft));
            const StreakReminderResponse response = co_await std::move(sending);
            saved = response.type == ReminderResponseType::success;
        }
    } catch (const std::exception &error) {
        qCDebug(lcStreak) << "Reminders not saved:" << error.what();
    }
    if (saved)
        co_return;
    auto telling = router.showNotificationsSyncFailedDialog();
    co_await std::move(telling);
}

void NotificationsCubit::start()
{
    runDetached(init(), QStringLiteral("reminders"));
}

void NotificationsCubit::addTapped()
{
    runDetached(openSetReminderDialog(), QStringLiteral("adding a reminder"));
}

void NotificationsCubit::rowTapped(int index)
{
    // In edit mode a tap on a row does not open the picker.
    if (loaded() && !loaded()->isEditMode)
        runDetached(openEditReminderDialog(index), QStringLiteral("editing a reminder"));
}

void NotificationsCubit::appResumed()
{
    runDetached(onAppResumed(), QStringLiteral("reminders after the settings"));
}

// The list is empty while the schedule is still loading.
QVariantList NotificationsCubit::reminders() const
{
    QVariantList rows;
    if (const NotificationsStateLoaded *shown = loaded()) {
        for (const StreakReminder &reminder : shown->reminders)
            rows.append(
                QVariantMap{{QStringLiteral("time"), reminder.time}, {QStringLiteral("enabled"), reminder.enabled}});
    }
    return rows;
}

bool NotificationsCubit::isEditMode() const
{
    const NotificationsStateLoaded *shown = loaded();
    return shown && shown->isEditMode;
}

} // namespace tavrimo

#include "moc_notifications_cubit.cpp"
