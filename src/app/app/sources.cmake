# Sources of this folder, relative to it.
tavrimo_app_sources(
  app_router.cpp app_router.h
  app_routing_back_stack.cpp app_routing_back_stack.h
  app_screen_tracking_observer.cpp app_screen_tracking_observer.h
  core_router.h
  core_router_impl.cpp core_router_impl.h
  feature_route_generator.h
  loading_overlay_controller.cpp loading_overlay_controller.h
  page_factory_registry.cpp page_factory_registry.h
  route_generator.cpp route_generator.h
)
# The generated QML type registrations include headers by their bare names.
target_include_directories(App PRIVATE "${CMAKE_CURRENT_LIST_DIR}")
# The navigator view and route kinds; to move into components/sources.cmake.
include("${CMAKE_CURRENT_LIST_DIR}/../components/navigation/sources.cmake")
