# Sources of this folder, relative to it.
tavrimo_app_sources(
  question_screens_navigation.h
  learn_questions_input.h
  question_cells.cpp question_cells.h
  question_cells_model.cpp question_cells_model.h
  favorite_toggle.cpp favorite_toggle.h
  learn_questions_state.cpp learn_questions_state.h
  learn_questions_cubit.cpp learn_questions_cubit.h
  QML
    LearnQuestionsPage.qml
    LearnQuestionsStatistic.qml
    LearnQuestionsActions.qml
    QuestionMarksLegend.qml
    QuestionCardList.qml
)
