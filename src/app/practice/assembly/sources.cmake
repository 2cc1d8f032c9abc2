# The practice feature's quiz, its navigation and its operations.
tavrimo_app_sources(
  practice_assembly.cpp practice_assembly.h
  practice_route_names.h
  practice_router_impl.cpp practice_router_impl.h
  practice_routes.cpp practice_routes.h
)
