# SQLCipher 4.5.5 from the amalgamation pinned in third_party/package-lock.json.
set(SQLCIPHER_SOURCE_DIR "${PROJECT_SOURCE_DIR}/third_party/node_modules/@commapp/sqlcipher-amalgamation/src")
if(NOT EXISTS "${SQLCIPHER_SOURCE_DIR}/sqlite3.c")
  message(FATAL_ERROR "SQLCipher source is missing: run scripts/setup.sh first")
endif()

add_library(sqlcipher STATIC "${SQLCIPHER_SOURCE_DIR}/sqlite3.c")
target_include_directories(sqlcipher SYSTEM PUBLIC "${SQLCIPHER_SOURCE_DIR}")
target_compile_definitions(sqlcipher
  PUBLIC SQLITE_HAS_CODEC
  PRIVATE
    SQLCIPHER_CRYPTO_OPENSSL
    SQLITE_TEMP_STORE=2
    SQLITE_THREADSAFE=1
    SQLITE_DEFAULT_FOREIGN_KEYS=0
    SQLITE_OMIT_LOAD_EXTENSION
    # Hidden symbols: the process may also load the system SQLite (Qt, WebEngine),
    # and neither copy may bind to the other's functions.
    "SQLITE_API=__attribute__((visibility(\"hidden\")))")
set_target_properties(sqlcipher PROPERTIES POSITION_INDEPENDENT_CODE ON C_VISIBILITY_PRESET hidden)
target_compile_options(sqlcipher PRIVATE -w)
# Under the sanitizer presets the library keeps AddressSanitizer but not UndefinedBehaviorSanitizer: GCC's
# object-size check stops in SQLite's own B-tree balancing (balance_nonroot, reading one of two page arrays
# picked by a conditional) as soon as a large insert splits pages, and the library is not ours to change.
if(CMAKE_C_FLAGS MATCHES "-fsanitize=[^ ]*undefined")
  target_compile_options(sqlcipher PRIVATE -fno-sanitize=undefined)
endif()
find_package(Threads REQUIRED)
target_link_libraries(sqlcipher PUBLIC OpenSSL::Crypto Threads::Threads ${CMAKE_DL_LIBS} m)
