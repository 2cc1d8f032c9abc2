# The one-time hints and their dialog.
tavrimo_app_sources(
  tooltips_assembly.cpp tooltips_assembly.h
  tooltips_routes.cpp tooltips_routes.h
)
