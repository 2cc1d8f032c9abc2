tavrimo_app_sources(
  adaptive.cpp adaptive.h
)
