# The database: the SQLite wrapper, the generic query layer and the application's schema.
include("${CMAKE_CURRENT_LIST_DIR}/sqlite/sources.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/query/sources.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/schema/sources.cmake")
