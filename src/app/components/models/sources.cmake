# Sources of this folder, relative to it.
tavrimo_app_sources(
  items_model.cpp items_model.h
  row_list_model.cpp row_list_model.h
  row_slice_model.cpp row_slice_model.h
)
