# Sources of this folder, relative to it.
tavrimo_app_sources(
  QML
    WarningIcon.qml
    NeedUpdateApplicationDialog.qml
    ConfirmCourseUpdateDialog.qml
    SyncProgressOfferDialog.qml
    PushOfferDialog.qml
    DiscardUnsentProgressDialog.qml
    ForeignProgressDialog.qml
    DamagedCourseDialog.qml
)
