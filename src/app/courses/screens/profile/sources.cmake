# Sources of this folder, relative to it.
tavrimo_app_sources(
  profile_ports.h
  profile_labels.cpp profile_labels.h
  profile_cubit.cpp profile_cubit.h
  user_info_cubit.cpp user_info_cubit.h
  profile_course_statistic_cubit.cpp profile_course_statistic_cubit.h
  profile_learning_progress_cubit.cpp profile_learning_progress_cubit.h
  profile_holders.cpp profile_holders.h
  sync_progress_settings_cubit.cpp sync_progress_settings_cubit.h
  QML
    ProfilePage.qml
    ProfileBodyMobile.qml
    ProfileBodyLarge.qml
    ProfileSectionTitle.qml
    ProfileRowTexts.qml
    ProfileRowChevron.qml
    ProfileSettingsRow.qml
    ProfileSettingsList.qml
    ProfileRowTile.qml
    ProfileTileGrid.qml
    UserInfoBox.qml
    UpdateCourseAction.qml
    CourseStatCell.qml
    CourseStatisticCard.qml
    CourseStatsList.qml
    ProfileProgressCard.qml
    RemoveCourseConfirmationDialog.qml
    RemoveCourseProgressDialog.qml
    SelectAppAppearanceDialog.qml
    SyncProgressSettingsPage.qml
    SyncProgressSettingsBody.qml
)
