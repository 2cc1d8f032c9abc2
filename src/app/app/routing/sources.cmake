# Routing: the route tables, the page registry the features fill and the routers that push them.
tavrimo_app_sources(
  app_router.cpp app_router.h
  app_routes.cpp app_routes.h
  app_routing_back_stack.cpp app_routing_back_stack.h
  app_screen_tracking_observer.cpp app_screen_tracking_observer.h
  core_router.h
  core_router_impl.cpp core_router_impl.h
  loading_overlay_controller.cpp loading_overlay_controller.h
  page_factory_registry.cpp page_factory_registry.h
  page_opener.cpp page_opener.h
  route_generator.cpp route_generator.h
  route_table.cpp route_table.h
  shared_pages.cpp shared_pages.h
  zoom_image_opener.cpp zoom_image_opener.h
)
