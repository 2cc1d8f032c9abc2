# Sources of this folder, relative to it.
tavrimo_app_sources(
  account_notices.h
  account_state.h
  auth_repository.h
  auth_repository_impl.cpp auth_repository_impl.h
  auth_state_listener.cpp auth_state_listener.h
  cached_user_store.cpp cached_user_store.h
  device_info_sync_interactor.cpp device_info_sync_interactor.h
  user_record.cpp user_record.h
)
