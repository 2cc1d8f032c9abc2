# Sources of this folder, relative to it.
tavrimo_app_sources(
  practice_station_progress_repository_impl.cpp
  practice_station_progress_repository_impl.h
  practice_question_frequencies_repository_impl.h
)
