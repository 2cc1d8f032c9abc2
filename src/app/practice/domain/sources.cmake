# Sources of this folder, relative to it.
tavrimo_app_sources(
  practice_question_frequencies_repository.h
  practice_station_progress_repository.h
)
