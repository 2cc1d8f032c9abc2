# The clinical case exam and the case screens.
tavrimo_app_sources(
  exam/multi_case_exam_rules.cpp exam/multi_case_exam_rules.h
  exam/task_exam_interactors.cpp exam/task_exam_interactors.h
  exam/task_exam_repository.h
  exam/task_exam_state.h
  viewing/multi_cases_viewing_interactors.cpp viewing/multi_cases_viewing_interactors.h
  ui/multi_cases_navigation.h
  ui/multi_case_view_models.cpp ui/multi_case_view_models.h
  ui/multi_case_favorite.cpp ui/multi_case_favorite.h
  ui/multi_case_select_mode_cubit.cpp ui/multi_case_select_mode_cubit.h
  ui/multi_case_learn_cubit.cpp ui/multi_case_learn_cubit.h
  ui/multi_case_exam_cubit.cpp ui/multi_case_exam_cubit.h
  ui/multi_case_results_cubit.cpp ui/multi_case_results_cubit.h
  lists/multi_case_cells.cpp lists/multi_case_cells.h
  lists/multi_cases_cubit.cpp lists/multi_cases_cubit.h
  lists/multi_cases_home_states.cpp lists/multi_cases_home_states.h
  lists/multi_cases_home_feed.cpp lists/multi_cases_home_feed.h
  lists/multi_cases_home_cubit.cpp lists/multi_cases_home_cubit.h
  lists/multi_cases_home_large_cubit.cpp lists/multi_cases_home_large_cubit.h
  lists/multi_cases_home_holders.cpp lists/multi_cases_home_holders.h
  lists/multi_case_search_cubit.cpp lists/multi_case_search_cubit.h
  QML
    ui/MultiCaseSelectModeDialog.qml
    ui/MultiCaseExplanationPage.qml
    ui/MultiCaseExamLeaveDialog.qml
    ui/SectionHeader.qml
    ui/FavoriteStar.qml
    ui/MultiCaseSections.qml
    ui/MultiCaseDescriptionCell.qml
    ui/MultiCaseDescriptionWidget.qml
    ui/MultiCaseDescriptionWidgetLarge.qml
    ui/MultiCaseConditionPanelLarge.qml
    ui/MultiCaseLearnPage.qml
    ui/MultiCaseLearnPageMobile.qml
    ui/MultiCaseLearnPageLarge.qml
    ui/MultiCaseLearnPageBody.qml
    ui/MultiCaseLearnQuestionWidget.qml
    ui/MultiCaseLearnQuestions.qml
    ui/MultiCaseExamPage.qml
    ui/MultiCaseExamPageMobile.qml
    ui/MultiCaseExamPageLarge.qml
    ui/ExamProgressWidget.qml
    ui/ExamQuestionCard.qml
    ui/ExamCards.qml
    ui/MultiCaseResultsCard.qml
    ui/MultiCaseResultsPage.qml
    lists/MultiCaseCellWidget.qml
    lists/MultiCasesTopicCellWidget.qml
    lists/MultiCasesTopicsListPage.qml
    lists/MultiCasesFavoritesPage.qml
    lists/MultiCasesStatistic.qml
    lists/MultiCasesPage.qml
    lists/MultiCasesNeedUpdateBody.qml
    lists/MultiCasesHomePage.qml
    lists/MultiCasesHomePageMobile.qml
    lists/MultiCasesHomePageLarge.qml
    lists/MultiCaseSearchPage.qml
    lists/FoundMultiCaseWidget.qml
    lists/CardListKeyboard.qml
    lists/StaysAtTop.qml
)
