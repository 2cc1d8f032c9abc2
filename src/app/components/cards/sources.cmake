# Sources of this folder, relative to it.
tavrimo_app_sources(
  fire_streak_button_cubit.cpp fire_streak_button_cubit.h
  QML
    LearningProgressCard.qml
    MultiCasesStatisticLarge.qml
    SectionCardDesktop.qml
    SliverEqualHeightGrid.qml
    TvFilterChipsBar.qml
    TrainingFilterChips.qml
    FireStreakButton.qml
)
