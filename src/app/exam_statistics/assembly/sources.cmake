# The exam statistics screen and its dialogs.
tavrimo_app_sources(
  exam_statistics_assembly.cpp exam_statistics_assembly.h
  exam_statistics_router_impl.cpp exam_statistics_router_impl.h
  exam_statistics_routes.cpp exam_statistics_routes.h
)
