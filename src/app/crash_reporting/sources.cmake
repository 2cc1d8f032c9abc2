# Sources of this folder, relative to it.
tavrimo_app_sources(
  crash_reporter.cpp crash_reporter.h
  crash_reporter_impl.cpp crash_reporter_impl.h
  crash_endpoint.cpp crash_endpoint.h
  crash_event.cpp crash_event.h
  crash_outbox.cpp crash_outbox.h
)
