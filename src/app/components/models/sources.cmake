# Sources of this folder, relative to it.
tavrimo_app_sources(
  row_list_model.cpp row_list_model.h
)
