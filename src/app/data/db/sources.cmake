# Sources of this folder, relative to it.
tavrimo_app_sources(
  sql_value.h
  database_error.cpp database_error.h
  sqlite_statement.cpp sqlite_statement.h
  sqlite_connection.cpp sqlite_connection.h
  table_spec.cpp table_spec.h
  velmora_schema.cpp velmora_schema.h
  sql_executor.cpp sql_executor.h
  row_codec.cpp row_codec.h
  course_id_converter.h
  blob_message.h
  blob_converters.cpp blob_converters.h
  multi_case_values.h
  multi_case_converters.cpp multi_case_converters.h
  content_rows.cpp content_rows.h
  multi_case_rows.cpp multi_case_rows.h
  progress_rows.cpp progress_rows.h
  step_schema.cpp step_schema.h
  migrator.cpp migrator.h
  database_migration.h migrations.cpp
  migration_strategy.cpp migration_strategy.h
  database_worker.cpp database_worker.h
  transaction_context.cpp transaction_context.h
  async_lock.cpp async_lock.h
  database_executor.cpp database_executor.h
  named_queries.cpp named_queries.h
  database_transaction.cpp database_transaction.h
  watched_query.cpp watched_query.h
  velmora_database.cpp velmora_database.h
  atomic_operation.cpp atomic_operation.h
)
