# The streak reminders page and its dialogs.
tavrimo_app_sources(
  notifications_assembly.cpp notifications_assembly.h
  notifications_routes.cpp notifications_routes.h
  notifications_services.cpp notifications_services.h
)
