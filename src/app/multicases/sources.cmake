# The clinical case exam and the case screens.
tavrimo_app_sources(
  exam/multi_case_exam_rules.cpp exam/multi_case_exam_rules.h
  exam/task_exam_interactors.cpp exam/task_exam_interactors.h
  exam/task_exam_repository.h
  exam/task_exam_state.h
  viewing/multi_cases_viewing_interactors.cpp viewing/multi_cases_viewing_interactors.h
  screens/case/multi_cases_navigation.h
  screens/case/multi_case_view_models.cpp screens/case/multi_case_view_models.h
  screens/case/multi_case_favorite.cpp screens/case/multi_case_favorite.h
  screens/case/multi_case_select_mode_cubit.cpp screens/case/multi_case_select_mode_cubit.h
  screens/case/multi_case_learn_cubit.cpp screens/case/multi_case_learn_cubit.h
  screens/case/multi_case_exam_cubit.cpp screens/case/multi_case_exam_cubit.h
  screens/case/multi_case_results_cubit.cpp screens/case/multi_case_results_cubit.h
  screens/lists/multi_case_cells.cpp screens/lists/multi_case_cells.h
  screens/lists/case_cells_model.cpp screens/lists/case_cells_model.h
  screens/lists/multi_cases_cubit.cpp screens/lists/multi_cases_cubit.h
  screens/lists/multi_cases_home_states.cpp screens/lists/multi_cases_home_states.h
  screens/lists/multi_cases_home_feed.cpp screens/lists/multi_cases_home_feed.h
  screens/lists/multi_cases_home_cubit.cpp screens/lists/multi_cases_home_cubit.h
  screens/lists/multi_cases_home_large_cubit.cpp screens/lists/multi_cases_home_large_cubit.h
  screens/lists/multi_cases_home_holders.cpp screens/lists/multi_cases_home_holders.h
  screens/lists/multi_case_search_cubit.cpp screens/lists/multi_case_search_cubit.h
  QML
    screens/case/MultiCaseSelectModeDialog.qml
    screens/case/MultiCaseExplanationPage.qml
    screens/case/MultiCaseExamLeaveDialog.qml
    screens/case/SectionHeader.qml
    screens/case/FavoriteStar.qml
    screens/case/MultiCaseSections.qml
    screens/case/MultiCaseDescriptionCell.qml
    screens/case/MultiCaseDescriptionWidget.qml
    screens/case/MultiCaseDescriptionWidgetLarge.qml
    screens/case/MultiCaseConditionPanelLarge.qml
    screens/case/MultiCaseLearnPage.qml
    screens/case/MultiCaseLearnPageMobile.qml
    screens/case/MultiCaseLearnPageLarge.qml
    screens/case/MultiCaseLearnPageBody.qml
    screens/case/MultiCaseLearnQuestionWidget.qml
    screens/case/MultiCaseLearnQuestions.qml
    screens/case/MultiCaseExamPage.qml
    screens/case/MultiCaseExamPageMobile.qml
    screens/case/MultiCaseExamPageBody.qml
    screens/case/MultiCaseExamPageLarge.qml
    screens/case/ExamProgressWidget.qml
    screens/case/ExamQuestionCard.qml
    screens/case/ExamCubitCard.qml
    screens/case/ExamCards.qml
    screens/case/ExamCardsPager.qml
    screens/case/CardDragHandOver.qml
    screens/case/MultiCaseResultsCard.qml
    screens/case/MultiCaseResultsPage.qml
    screens/lists/MultiCaseCellWidget.qml
    screens/lists/MultiCasesTopicCellWidget.qml
    screens/lists/MultiCasesTopicsListPage.qml
    screens/lists/MultiCasesFavoritesPage.qml
    screens/lists/MultiCasesStatistic.qml
    screens/lists/MultiCasesPage.qml
    screens/lists/MultiCasesNeedUpdateBody.qml
    screens/lists/MultiCasesHomePage.qml
    screens/lists/MultiCasesHomePageMobile.qml
    screens/lists/MultiCasesHomePageLarge.qml
    screens/lists/MultiCaseSearchPage.qml
    screens/lists/FoundMultiCaseWidget.qml
    screens/lists/CardListKeyboard.qml
    screens/lists/StaysAtTop.qml
)
