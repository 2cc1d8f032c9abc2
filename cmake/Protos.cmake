# Compiles .proto files into a target: generated headers land under the build tree
# with the same relative path, e.g. "data/proto/sections.pb.h".
function(tavrimo_add_protos target)
  cmake_parse_arguments(ARG "" "IMPORT_DIR" "PROTOS" ${ARGN})
  protobuf_generate(
    TARGET ${target}
    LANGUAGE cpp
    PROTOS ${ARG_PROTOS}
    IMPORT_DIRS ${ARG_IMPORT_DIR}
    PROTOC_OUT_DIR "${CMAKE_CURRENT_BINARY_DIR}/proto_gen"
    OUT_VAR _generated)
  # Every generated file defines the same file-local tables (schemas, file_default_instances), so
  # they cannot share a unity batch.
  set_source_files_properties(${_generated} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_BINARY_DIR}/proto_gen")
  target_link_libraries(${target} PUBLIC protobuf::libprotobuf)
endfunction()
