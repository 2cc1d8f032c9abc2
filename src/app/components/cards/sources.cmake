# Sources of this folder, relative to it.
tavrimo_app_sources(
  QML
    LearningProgressCard.qml
    MultiCasesStatisticLarge.qml
    SectionCardDesktop.qml
    SliverEqualHeightGrid.qml
    TvFilterChipsBar.qml
    TrainingFilterChips.qml
)
