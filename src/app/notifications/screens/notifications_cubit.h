#pragma once

#include "common/state/state_holder.h"
#include "notifications/screens/notifications_state.h"

#include <QCoroTask>
#include <QVariantList>
#include <QtQmlIntegration>

namespace tavrimo {

class NetworkAvailability;
class NotificationPermission;
class NotificationsRepository;
class NotificationsRouter;

// "Настройки уведомлений": up to five daily reminder times, edited here and sent to the server
// once, when the page closes.
class NotificationsCubit : public TAVRIMO_STATE_HOLDER(StateHolder<NotificationsState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the notifications assembly")
    // Each: {time, enabled}.
    Q_PROPERTY(QVariantList reminders READ reminders NOTIFY remindersChanged)
    Q_PROPERTY(bool isEditMode READ isEditMode NOTIFY stateChanged)
public:
    static constexpr int kMaxReminders = 5;

    struct Dependencies {
        NotificationsRouter &router;
        NotificationsRepository &repository;
        NetworkAvailability &network;
        NotificationPermission &permission;
    };

    explicit NotificationsCubit(Dependencies dependencies, QObject *parent = nullptr);

    QCoro::Task<> init();
    QCoro::Task<> onAppResumed();
    QCoro::Task<> openSetReminderDialog();
    QCoro::Task<> openEditReminderDialog(int index);
    Q_INVOKABLE void toggleReminder(int index, bool enabled);
    Q_INVOKABLE void deleteReminder(int index);
    Q_INVOKABLE void toggleEditMode();
    Q_INVOKABLE void saveReminders();
    // Sends unsaved changes (not waited for) and closes the holder.
    void close() override;

    // For views; nothing waits for them.
    Q_INVOKABLE void start();
    Q_INVOKABLE void addTapped();
    Q_INVOKABLE void rowTapped(int index);
    // Back in the foreground; nothing waits for it.
    void appResumed();

    QVariantList reminders() const;
    bool isEditMode() const;

signals:
    void remindersChanged();

private:
    QCoro::Task<bool> ensurePermission();
    QCoro::Task<> load();
    void setDraft(QList<StreakReminder> draft, bool editMode);
    const NotificationsStateLoaded *loaded() const { return std::get_if<NotificationsStateLoaded>(&state()); }

    Dependencies m_dependencies;
    QList<StreakReminder> m_draft;
    bool m_hasUnsavedChanges = false;
    bool m_waitingForSettings = false;
};

// Sends the whole schedule when it changed; a failure is told in a dialog and the edits are lost.
QCoro::Task<> flushReminders(NotificationsRouter &router, NotificationsRepository &repository,
                             NetworkAvailability &network, QList<StreakReminder> draft);

} // namespace tavrimo
