# Sources of this folder, relative to it.
tavrimo_app_sources(
  notifications_cubit.cpp notifications_cubit.h
  notifications_ports.h
  notifications_state.h
  reminder_time.cpp reminder_time.h
  QML
  FailedSyncNotificationsDialog.qml
  NotificationsBody.qml
  NotificationsPage.qml
  ReminderRow.qml
  SetReminderDialog.qml
  TimeWheel.qml
  TooManyRemindersDialog.qml
)
