# Sources of this folder, relative to it.
tavrimo_app_sources(
  training_navigation.h
  training_filter.cpp training_filter.h
  training_states.h
  training_cells.cpp training_cells.h
  training_packs_holder.h
  training_filtered_holder.h
  training_sections_holder.cpp training_sections_holder.h
  training_ranges_cubit.cpp training_ranges_cubit.h
  training_ranges_large_cubit.cpp training_ranges_large_cubit.h
  training_sections_cubit.cpp training_sections_cubit.h
  training_sections_large_cubit.cpp training_sections_large_cubit.h
  training_cubit.cpp training_cubit.h
  training_tab_page.cpp training_tab_page.h
  training_tab_host.cpp training_tab_host.h
  training_grid.cpp training_grid.h
  QML
    BlockGrid.qml
    EmptySectionsWidget.qml
    FocusGrid.qml
    QuestionBlockCard.qml
    TrainingPage.qml
    TrainingRangesCell.qml
    TrainingRangesPageLarge.qml
    TrainingRangesPageMobile.qml
    TrainingSectionsCell.qml
    TrainingSectionsPageLarge.qml
    TrainingSectionsPageMobile.qml
    TrainingTabView.qml
)
