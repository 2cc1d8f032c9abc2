# The application's schema, its rows, its migrations and the database object.
tavrimo_app_sources(
  velmora_schema.cpp velmora_schema.h
  blob_message.h
  blob_converters.cpp blob_converters.h
  multi_case_converters.cpp multi_case_converters.h
  column_codecs.h
  content_rows.cpp content_rows.h
  multi_case_rows.cpp multi_case_rows.h
  progress_rows.cpp progress_rows.h
  counted_answer_rows.cpp
  step_schema.cpp step_schema.h
  database_migration.h migrations.cpp
  migration_strategy.cpp migration_strategy.h
  database_executor.cpp database_executor.h
  named_queries.cpp named_queries.h
  progress_statements.cpp progress_statements.h
  database_transaction.cpp database_transaction.h
  database_worker.cpp database_worker.h
  velmora_database.cpp velmora_database.h
  watched_query.cpp watched_query.h
  atomic_operation.cpp atomic_operation.h
)
