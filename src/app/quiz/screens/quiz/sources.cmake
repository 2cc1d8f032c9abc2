# Sources of this folder, relative to it.
tavrimo_app_sources(
  non_stop_quiz_cubit.cpp non_stop_quiz_cubit.h
  question_numbers_cell_state.cpp question_numbers_cell_state.h
  question_numbers_cubit.cpp question_numbers_cubit.h
  question_numbers_model.cpp question_numbers_model.h
  question_view_state.cpp question_view_state.h
  questions_pager_cubit.cpp questions_pager_cubit.h
  quiz_cubit.cpp quiz_cubit.h
  quiz_page_holders.cpp quiz_page_holders.h
  real_exam_quiz_cubit.cpp real_exam_quiz_cubit.h
  single_question_cubit.cpp single_question_cubit.h
  text_timer_cubit.cpp text_timer_cubit.h
  time_texts.cpp time_texts.h
  QML
  AnswerTile.qml
  FavoritePill.qml
  InfinityQuizContent.qml
  NonStopQuizContent.qml
  OutlinedPill.qml
  PagedQuizLayout.qml
  QuestionImage.qml
  QuestionNumberCell.qml
  QuestionNumbersGridView.qml
  QuestionNumbersWidget.qml
  QuestionTooltipView.qml
  QuestionView.qml
  QuestionsViewPager.qml
  QuizBottomButtonsLarge.qml
  QuizPage.qml
  QuizStarButton.qml
  RealExamButtonsBar.qml
  RealExamButtonsBarLarge.qml
  SingleQuestionWidget.qml
  TextTimerInlineWidget.qml
  TextTimerWidget.qml
)
