# Static configuration of the application. The defaults serve local development and the
# tests (the fake server on 127.0.0.1); release builds pass their own values with -D.
# Secrets are only written into the generated header, never printed.
set(TAVRIMO_CONTENT_HOST "127.0.0.1:47801" CACHE STRING "Host (and port) of the content storage")
set(TAVRIMO_API_HOST "127.0.0.1:47801" CACHE STRING "Host (and port) of the API server")
set(TAVRIMO_CRASH_ENDPOINT "https://0123456789abcdef0123456789abcdef@127.0.0.1:47801/1"
    CACHE STRING "Crash-reporting endpoint")
set(TAVRIMO_FAQ_URL "https://127.0.0.1:47801/faq" CACHE STRING "Page of frequently asked questions")
set(TAVRIMO_COMMUNITY_URL "https://127.0.0.1:47801/community" CACHE STRING "The product's community page")
set(TAVRIMO_DB_PASSPHRASE "dev-passphrase-0123456789abcde" CACHE STRING "Passphrase of the local database (30 characters)")
set(TAVRIMO_CONTENT_KEY_HEX "000102030405060708090a0b0c0d0e0f" CACHE STRING "AES-128 content key, 32 hex digits")
set(TAVRIMO_CONTENT_IV_HEX "f0e0d0c0b0a090807060504030201000" CACHE STRING "AES-128 content IV, 32 hex digits")
set(TAVRIMO_PRACTICE_KEY_HEX
    "5a17c3e09b4d26f18e3a7c5b0d9f2e4a6c1b8d3f5e7a9c2b4d6f8a1c3e5b7d9f0a2c4e6b8d1f3a5c7e9b2d4f6a8c1e3b5d7f9a0c2e4b6d8f1a3c5e7b9d2f4a6c"
    CACHE STRING "Practice file key, 64 bytes as 128 hex digits")
set(TAVRIMO_EXTRA_CA_FILE "" CACHE FILEPATH "Extra PEM certificate authority trusted like the shipped one (local server)")

foreach(var TAVRIMO_DB_PASSPHRASE TAVRIMO_CONTENT_KEY_HEX TAVRIMO_CONTENT_IV_HEX TAVRIMO_PRACTICE_KEY_HEX)
  mark_as_advanced(${var})
endforeach()

# The database passphrase has exactly 30 characters. A build folder configured before this check
# keeps the old 31-character development default in its cache; it moves to the new one.
if(TAVRIMO_DB_PASSPHRASE STREQUAL "dev-passphrase-0123456789abcdef")
  set(TAVRIMO_DB_PASSPHRASE "dev-passphrase-0123456789abcde" CACHE STRING "Passphrase of the local database (30 characters)" FORCE)
endif()
string(LENGTH "${TAVRIMO_DB_PASSPHRASE}" _len)
if(NOT _len EQUAL 30)
  message(FATAL_ERROR "TAVRIMO_DB_PASSPHRASE must hold 30 characters")
endif()

string(LENGTH "${TAVRIMO_CONTENT_KEY_HEX}" _len)
if(NOT _len EQUAL 32)
  message(FATAL_ERROR "TAVRIMO_CONTENT_KEY_HEX must hold 32 hex digits")
endif()
string(LENGTH "${TAVRIMO_CONTENT_IV_HEX}" _len)
if(NOT _len EQUAL 32)
  message(FATAL_ERROR "TAVRIMO_CONTENT_IV_HEX must hold 32 hex digits")
endif()
string(LENGTH "${TAVRIMO_PRACTICE_KEY_HEX}" _len)
if(NOT _len EQUAL 128)
  message(FATAL_ERROR "TAVRIMO_PRACTICE_KEY_HEX must hold 128 hex digits")
endif()

# The fake server (tools/fake_server) keeps its test certificate authority here; builds for the
# local server trust it like the shipped certificate unless another file is given.
set(TAVRIMO_FAKE_SERVER_CA_DIR "${PROJECT_BINARY_DIR}/fake_server_ca")
if(TAVRIMO_LOCAL_SERVER AND NOT TAVRIMO_EXTRA_CA_FILE)
  set(TAVRIMO_EXTRA_CA_FILE "${TAVRIMO_FAKE_SERVER_CA_DIR}/ca.pem")
endif()

set(TAVRIMO_SETTINGS_DIR "${PROJECT_BINARY_DIR}/generated")
configure_file("${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in" "${TAVRIMO_SETTINGS_DIR}/build_settings.h" @ONLY)
