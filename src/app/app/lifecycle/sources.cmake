# The application's lifecycle: start-up actions, returning to the foreground and links.
tavrimo_app_sources(
  app_cubit.cpp app_cubit.h
  deep_link_handler.cpp deep_link_handler.h
  window_input_lull.cpp window_input_lull.h
  lifecycle_ports.h
)
