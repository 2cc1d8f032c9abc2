# The generic query and migration layer: table descriptions, row mapping, the worker thread.
tavrimo_app_sources(
  table_spec.cpp table_spec.h
  sql_executor.cpp sql_executor.h
  row_codec.cpp row_codec.h
  field_list.cpp field_list.h
  course_id_converter.h
  migrator.cpp migrator.h
  database_worker.cpp database_worker.h
  transaction_context.cpp transaction_context.h
  async_lock.cpp async_lock.h
  watched_query.cpp watched_query.h
)
