# Sources of this folder, relative to it.
tavrimo_app_sources(
  calendar_cubit.cpp calendar_cubit.h
  calendar_grid.cpp calendar_grid.h
  finish_streak_quiz_interactor.cpp finish_streak_quiz_interactor.h
  fire_streak_button_cubit.cpp fire_streak_button_cubit.h
  streak_cubit.cpp streak_cubit.h
  streak_navigation.h
  streak_quiz_result_cubit.cpp streak_quiz_result_cubit.h
  streak_texts.cpp streak_texts.h
  QML
    CalendarArrow.qml
    CalendarDayCell.qml
    CalendarPage.qml
    DisableStreakAccessDialog.qml
    EntranceBlockedDialog.qml
    FadeInWidget.qml
    FireAnimation.qml
    FireStreakButton.qml
    StreakBottomAction.qml
    StreakCalendarRow.qml
    StreakCorrectionWorkDialog.qml
    StreakHeader.qml
    StreakLoadedBody.qml
    StreakPage.qml
    StreakPageContent.qml
    StreakQuizResultPage.qml
    StreakSectionTitle.qml
    StreakStatRow.qml
    StreakStatusDialog.qml
    WeekDaysRow.qml
)
