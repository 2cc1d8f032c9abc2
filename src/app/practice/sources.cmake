# Sources of this folder, relative to it.
tavrimo_app_sources(
  practice_content_keys.cpp practice_content_keys.h
  practice_data_repository_impl.cpp practice_data_repository_impl.h
  practice_file_storage_impl.cpp practice_file_storage_impl.h
)
