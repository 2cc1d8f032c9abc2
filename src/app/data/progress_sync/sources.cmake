# Sources of this folder, relative to it.
tavrimo_app_sources(
  apply_progress_delta_interactor.cpp apply_progress_delta_interactor.h
  progress_cleanup_wire_mapping.cpp progress_cleanup_wire_mapping.h
  progress_sync_channels.cpp progress_sync_channels.h
  progress_tables_probe.cpp progress_tables_probe.h
  progress_wire_mapping.cpp progress_wire_mapping.h
  table_sync_channel.cpp table_sync_channel.h
  user_progress_gateway_impl.cpp user_progress_gateway_impl.h
)
