# The streak's screens and its router.
tavrimo_app_sources(
  streak_assembly.cpp streak_assembly.h
  streak_router_impl.cpp streak_router_impl.h
  streak_routes.cpp streak_routes.h
)
