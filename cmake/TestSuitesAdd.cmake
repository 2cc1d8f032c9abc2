# Run by CTest (see TestSuites.cmake): lists the executable's suites and adds a test for each. A suite of
# more cases than `_suites_cases_per_process` is split into shards of GoogleTest's own sharding, so that a
# large suite of view cases does not hold up the end of a parallel run.
set(_suites_cases_per_process 8)

if(NOT EXISTS "${TAVRIMO_SUITES_EXECUTABLE}")
  message(FATAL_ERROR "${TAVRIMO_SUITES_EXECUTABLE} is not built")
endif()
get_filename_component(_suites_folder "${TAVRIMO_SUITES_EXECUTABLE}" DIRECTORY)
# The test main makes a GUI application before it lists anything.
set(_suites_platform "$ENV{QT_QPA_PLATFORM}")
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${TAVRIMO_SUITES_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${_suites_folder}"
  OUTPUT_VARIABLE _suites_listing
  ERROR_VARIABLE _suites_errors
  RESULT_VARIABLE _suites_result)
set(ENV{QT_QPA_PLATFORM} "${_suites_platform}")
if(NOT _suites_result EQUAL 0)
  message(FATAL_ERROR "${TAVRIMO_SUITES_EXECUTABLE} could not list its tests (${_suites_result}):\n${_suites_errors}")
endif()

# A suite's line starts in the first column and ends in a dot, perhaps followed by "  # TypeParam = …"; its
# cases follow, indented.
string(REPLACE ";" "\\;" _suites_listing "${_suites_listing}")
string(REPLACE "\n" ";" _suites_lines "${_suites_listing}")
set(_suites_names "")
foreach(_suites_line IN LISTS _suites_lines)
  if(_suites_line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(_suites_suite "${CMAKE_MATCH_1}")
    list(APPEND _suites_names "${_suites_suite}")
    set("_suites_cases_${_suites_suite}" 0)
  elseif(_suites_line MATCHES "^  [^ ]" AND DEFINED _suites_suite)
    math(EXPR "_suites_cases_${_suites_suite}" "${_suites_cases_${_suites_suite}} + 1")
  endif()
endforeach()

foreach(_suites_suite IN LISTS _suites_names)
  set(_suites_name "${TAVRIMO_SUITES_PREFIX}.${_suites_suite}")
  math(EXPR _suites_shards
    "(${_suites_cases_${_suites_suite}} + ${_suites_cases_per_process} - 1) / ${_suites_cases_per_process}")
  if(_suites_shards LESS_EQUAL 1)
    add_test("${_suites_name}" "${TAVRIMO_SUITES_EXECUTABLE}" "--gtest_filter=${_suites_suite}.*")
    set_tests_properties("${_suites_name}" PROPERTIES
      WORKING_DIRECTORY "${_suites_folder}"
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    continue()
  endif()
  math(EXPR _suites_last "${_suites_shards} - 1")
  foreach(_suites_shard RANGE ${_suites_last})
    math(EXPR _suites_number "${_suites_shard} + 1")
    set(_suites_shard_name "${_suites_name}:${_suites_number}/${_suites_shards}")
    add_test("${_suites_shard_name}" "${TAVRIMO_SUITES_EXECUTABLE}" "--gtest_filter=${_suites_suite}.*")
    set_tests_properties("${_suites_shard_name}" PROPERTIES
      WORKING_DIRECTORY "${_suites_folder}"
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${_suites_shards};GTEST_SHARD_INDEX=${_suites_shard}")
  endforeach()
endforeach()
