# The SQLite wrapper: connection, statements, values and errors.
tavrimo_app_sources(
  sql_value.h
  database_error.cpp database_error.h
  sqlite_statement.cpp sqlite_statement.h
  sqlite_connection.cpp sqlite_connection.h
  pbkdf2_sha512.cpp pbkdf2_sha512.h
  sqlcipher_raw_key.cpp sqlcipher_raw_key.h
)
