# Every message definition of this folder is compiled into the library.
file(GLOB _app_protos CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_LIST_DIR}" "${CMAKE_CURRENT_LIST_DIR}/*.proto")
tavrimo_app_sources(proto_strings.h PROTOS ${_app_protos})
