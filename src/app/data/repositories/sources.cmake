# Sources of this folder, relative to it.
tavrimo_app_sources(
  questions_content.cpp questions_content.h questions_content_store.cpp
  database_questions_repository.cpp database_questions_repository.h
  question_rows.cpp question_rows.h
  course_download_runs.cpp course_download_runs.h
  courses_repository_impl.cpp courses_repository_impl.h
  practice_content.h
  question_marks_repository.h
  frequency_table.cpp frequency_table.h frequency_table_repository.h
  favorites_repository_impl.cpp favorites_repository_impl.h
  mistakes_repository_impl.cpp mistakes_repository_impl.h
  frequencies_repository_impl.h
  counted_answers_repository_impl.cpp counted_answers_repository_impl.h
  packs_progress_repository_impl.cpp packs_progress_repository_impl.h
  course_user_data_repository_impl.cpp course_user_data_repository_impl.h
  local_progress_probe_impl.cpp local_progress_probe_impl.h
  local_course_progress_cleanup_interactor.cpp local_course_progress_cleanup_interactor.h
  local_course_progress_removal_impl.cpp local_course_progress_removal_impl.h
  stored_course_progress_keys.cpp stored_course_progress_keys.h
)
