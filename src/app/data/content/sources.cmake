# Sources of this folder, relative to it.
tavrimo_app_sources(
  argument_error.h
  content_decoder.h
  content_errors.h
  crypto.cpp crypto.h
  download_failure.cpp download_failure.h
  sections_mapping.cpp sections_mapping.h
  sections_storage.cpp sections_storage.h
  xor_crypto.cpp xor_crypto.h
)
