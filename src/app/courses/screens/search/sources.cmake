# Sources of this folder, relative to it.
tavrimo_app_sources(
  search_questions_loader.cpp search_questions_loader.h
  text_finder.cpp text_finder.h
  question_search.cpp question_search.h
  search_questions_cubit.cpp search_questions_cubit.h
  QML
    SearchQuestionsPage.qml
)
