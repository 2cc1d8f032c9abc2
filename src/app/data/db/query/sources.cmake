# The generic query and migration layer: table descriptions, row mapping, the executor.
tavrimo_app_sources(
  table_spec.cpp table_spec.h
  sql_executor.cpp sql_executor.h
  row_codec.cpp row_codec.h
  field_list.cpp field_list.h
  course_id_converter.h
  migrator.cpp migrator.h
  transaction_context.cpp transaction_context.h
  async_lock.cpp async_lock.h
)
