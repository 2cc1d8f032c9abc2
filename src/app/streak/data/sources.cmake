# Sources of this folder, relative to it.
tavrimo_app_sources(
  pending_streak_finish.cpp pending_streak_finish.h
  streak_day_cache.cpp streak_day_cache.h
  streak_local_storage_impl.cpp streak_local_storage_impl.h
  streak_mapper.cpp streak_mapper.h
  streak_record.cpp streak_record.h
  streak_repository_impl.cpp streak_repository_impl.h
)
