# Sources of this folder, relative to it.
tavrimo_app_sources(
  streak.cpp streak.h
  streak_calendar_source.h
  streak_day_reports.h
  streak_local_storage.h
  streak_repository.h
  streak_router.h
  streak_session.h
)
