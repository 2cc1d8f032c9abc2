# Sources of this folder, relative to it.
tavrimo_app_sources(
  api_mapping.cpp api_mapping.h
  api_request_frame.cpp api_request_frame.h
  api_url.cpp api_url.h
  login_result.h
  server_api.h
  server_api_errors.cpp server_api_errors.h
  server_api_impl.cpp server_api_impl.h
  streak_reminder.h
  user.h
)
