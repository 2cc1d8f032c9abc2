# Sources of this folder, relative to it.
tavrimo_app_sources(
  data/background_quiz_state_storage.cpp data/background_quiz_state_storage.h
  data/disk_current_quiz_state_storage.cpp data/disk_current_quiz_state_storage.h
  data/quiz_state_repository_impl.cpp data/quiz_state_repository_impl.h
  data/saved_quiz_codec.cpp data/saved_quiz_codec.h
  domain/answer_question_use_case.cpp domain/answer_question_use_case.h
  domain/capture_question_statistic_interactor.cpp domain/capture_question_statistic_interactor.h
  domain/close_quiz_use_case.cpp domain/close_quiz_use_case.h
  domain/current_quiz_state_storage.h
  domain/exam_question.h
  domain/finish_exam_use_case.cpp domain/finish_exam_use_case.h
  domain/finish_quiz_interactor.cpp domain/finish_quiz_interactor.h
  domain/get_quiz_end_interactor.cpp domain/get_quiz_end_interactor.h
  domain/get_quiz_progress_interactor.cpp domain/get_quiz_progress_interactor.h
  domain/get_rare_questions_interactor.cpp domain/get_rare_questions_interactor.h
  domain/get_short_exam_available_count_interactor.cpp domain/get_short_exam_available_count_interactor.h
  domain/go_to_actual_question_use_case.cpp domain/go_to_actual_question_use_case.h
  domain/ports/streak_quiz_router.h
  domain/ports/submit_finished_exam_attempt_interactor.h
  domain/quiz_dialog_values.h
  domain/quiz_engine_services.h
  domain/quiz_progress_writes.cpp domain/quiz_progress_writes.h
  domain/quiz_router.h
  domain/quiz_state.cpp domain/quiz_state.h
  domain/quiz_states_of_kind.h
  domain/quiz_state_repository.h
  domain/quiz_timer.h
  domain/restore_unfinished_quiz_interactor.cpp domain/restore_unfinished_quiz_interactor.h
  domain/select_current_question_interactor.cpp domain/select_current_question_interactor.h
  domain/start_quiz_use_case.cpp domain/start_quiz_use_case.h
  domain/start_timer_interactor.cpp domain/start_timer_interactor.h
  screens/results/detailed_results_cubit.cpp screens/results/detailed_results_cubit.h
  screens/results/detailed_results_state.h
  screens/results/quiz_results_builder.cpp screens/results/quiz_results_builder.h
  screens/results/quiz_results_cubit.cpp screens/results/quiz_results_cubit.h
  screens/results/quiz_results_router.h
  screens/results/quiz_results_state.cpp screens/results/quiz_results_state.h
  router/end_quiz_dialog_type.cpp router/end_quiz_dialog_type.h
  router/quiz_results_router_impl.cpp router/quiz_results_router_impl.h
  router/quiz_route_names.h
  router/quiz_router_impl.cpp router/quiz_router_impl.h
  screens/dialogs/quiz_pages.cpp screens/dialogs/quiz_pages.h
  screens/dialogs/quiz_route_closer.cpp screens/dialogs/quiz_route_closer.h
  screens/sheets/choice_favorites_questions_count_cubit.cpp screens/sheets/choice_favorites_questions_count_cubit.h
  screens/sheets/choice_mistakes_questions_count_cubit.cpp screens/sheets/choice_mistakes_questions_count_cubit.h
  screens/sheets/choice_short_exam_questions_count_cubit.cpp screens/sheets/choice_short_exam_questions_count_cubit.h
  screens/sheets/questions_count.cpp screens/sheets/questions_count.h
  screens/sheets/questions_count_holder.cpp screens/sheets/questions_count_holder.h
  QML
  screens/results/DetailedResultQuestion.qml
  screens/results/DetailedResultsPage.qml
  screens/results/DetailedResultsPageLarge.qml
  screens/results/DetailedResultsPageMobile.qml
  screens/results/EmptyMistakes.qml
  screens/results/QuizResultsPage.qml
  screens/results/QuizResultsPageLarge.qml
  screens/results/QuizResultsPageMobile.qml
  screens/results/ResultsPrimaryButton.qml
  screens/dialogs/QuizMessageDialog.qml
  screens/dialogs/SelectExamParamsDialog.qml
  screens/sheets/ChoiceFavoritesQuestionsCountPage.qml
  screens/sheets/ChoiceMistakesQuestionsCountPage.qml
  screens/sheets/ChoiceShortExamQuestionsCountPage.qml
  screens/sheets/ChoiceSprintTimePage.qml
  screens/sheets/QuizSheet.qml
  screens/sheets/TimeTextField.qml
)
# The quiz screen: its state holders and views.
include("${CMAKE_CURRENT_LIST_DIR}/screens/quiz/sources.cmake")
