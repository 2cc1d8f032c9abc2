# The services every feature may be handed: folders, the database, boxes, the network, repositories.
tavrimo_app_sources(
  app_services.cpp app_services.h
  legacy_data_import.cpp legacy_data_import.h
  set_once.h
)
