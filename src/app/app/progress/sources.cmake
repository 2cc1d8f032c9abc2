# The progress synchronisation and the bulk changes of progress, shared by the courses store and the
# sync feature.
tavrimo_app_sources(
  progress_cleanup_assembly.cpp progress_cleanup_assembly.h
  progress_sync_assembly.cpp progress_sync_assembly.h
)
