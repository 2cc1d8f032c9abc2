# The progress synchronisation's pages and questions to the user.
tavrimo_app_sources(
  sync_assembly.cpp sync_assembly.h
)
