# Static configuration of the application. Builds for the local fake server (TAVRIMO_LOCAL_SERVER,
# the dev and ci presets) get development values pointing at 127.0.0.1; every other build must be
# given each host and secret with -D and refuses to configure with a missing or development value.
# Secrets are only written into the generated header, never printed.

# tavrimo_setting(<variable> <development value> <description>)
macro(tavrimo_setting name development description)
  if(TAVRIMO_LOCAL_SERVER)
    set(${name} "${development}" CACHE STRING "${description}")
  else()
    set(${name} "" CACHE STRING "${description}")
    if("${${name}}" STREQUAL "" OR "${${name}}" STREQUAL "${development}")
      list(APPEND _tavrimo_unset_settings ${name})
    endif()
  endif()
endmacro()

set(_tavrimo_unset_settings)
tavrimo_setting(TAVRIMO_CONTENT_HOST "127.0.0.1:47801" "Host (and port) of the content storage")
tavrimo_setting(TAVRIMO_API_HOST "127.0.0.1:47801" "Host (and port) of the API server")
tavrimo_setting(TAVRIMO_ARTICLES_HOST "127.0.0.1:47801" "Host (and port) of the checklist articles site")
tavrimo_setting(TAVRIMO_CRASH_ENDPOINT "https://0123456789abcdef0123456789abcdef@127.0.0.1:47801/1"
                "Crash-reporting endpoint")
tavrimo_setting(TAVRIMO_DB_PASSPHRASE "dev-passphrase-0123456789abcde" "Passphrase of the local database (30 characters)")
tavrimo_setting(TAVRIMO_CONTENT_KEY_HEX "000102030405060708090a0b0c0d0e0f" "AES-128 content key, 32 hex digits")
tavrimo_setting(TAVRIMO_CONTENT_IV_HEX "f0e0d0c0b0a090807060504030201000" "AES-128 content IV, 32 hex digits")
tavrimo_setting(TAVRIMO_PRACTICE_KEY_HEX
  "5a17c3e09b4d26f18e3a7c5b0d9f2e4a6c1b8d3f5e7a9c2b4d6f8a1c3e5b7d9f0a2c4e6b8d1f3a5c7e9b2d4f6a8c1e3b5d7f9a0c2e4b6d8f1a3c5e7b9d2f4a6c"
  "Practice file key, 64 bytes as 128 hex digits")
set(TAVRIMO_EXTRA_CA_FILE "" CACHE FILEPATH "Extra PEM certificate authority trusted like the shipped one (local server)")

if(_tavrimo_unset_settings)
  list(JOIN _tavrimo_unset_settings ", " _names)
  message(FATAL_ERROR "A build for real servers needs each host and secret given with -D<name>=<value>, "
                      "other than the development value. Missing: ${_names}")
endif()

foreach(var TAVRIMO_DB_PASSPHRASE TAVRIMO_CONTENT_KEY_HEX TAVRIMO_CONTENT_IV_HEX TAVRIMO_PRACTICE_KEY_HEX)
  mark_as_advanced(${var})
endforeach()

# The database passphrase has exactly 30 characters. A build folder configured before this check
# keeps the old 31-character development default in its cache; it moves to the new one.
if(TAVRIMO_LOCAL_SERVER AND TAVRIMO_DB_PASSPHRASE STREQUAL "dev-passphrase-0123456789abcdef")
  set(TAVRIMO_DB_PASSPHRASE "dev-passphrase-0123456789abcde" CACHE STRING "Passphrase of the local database (30 characters)" FORCE)
endif()
string(LENGTH "${TAVRIMO_DB_PASSPHRASE}" _len)
if(NOT _len EQUAL 30)
  message(FATAL_ERROR "TAVRIMO_DB_PASSPHRASE must hold 30 characters")
endif()
foreach(check IN ITEMS "TAVRIMO_CONTENT_KEY_HEX;32" "TAVRIMO_CONTENT_IV_HEX;32" "TAVRIMO_PRACTICE_KEY_HEX;128")
  list(GET check 0 _name)
  list(GET check 1 _digits)
  string(LENGTH "${${_name}}" _len)
  if(NOT _len EQUAL _digits OR NOT "${${_name}}" MATCHES "^[0-9a-fA-F]+$")
    message(FATAL_ERROR "${_name} must hold ${_digits} hex digits")
  endif()
endforeach()

# The fake server (tools/fake_server) keeps its test certificate authority here; builds for the
# local server trust it like the shipped certificate unless another file is given.
set(TAVRIMO_FAKE_SERVER_CA_DIR "${PROJECT_BINARY_DIR}/fake_server_ca")
if(TAVRIMO_LOCAL_SERVER AND NOT TAVRIMO_EXTRA_CA_FILE)
  set(TAVRIMO_EXTRA_CA_FILE "${TAVRIMO_FAKE_SERVER_CA_DIR}/ca.pem")
endif()

set(TAVRIMO_SETTINGS_DIR "${PROJECT_BINARY_DIR}/generated")
configure_file("${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in" "${TAVRIMO_SETTINGS_DIR}/build_settings.h" @ONLY)
