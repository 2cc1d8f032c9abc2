# Run by CTest (see TestSuites.cmake): lists the executable's suites and adds a test for each.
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

string(REPLACE ";" "\\;" _suites_listing "${_suites_listing}")
string(REPLACE "\n" ";" _suites_lines "${_suites_listing}")
foreach(_suites_line IN LISTS _suites_lines)
  # A suite's line starts in the first column and ends in a dot, perhaps followed by "  # TypeParam = …";
  # its cases follow, indented.
  if(_suites_line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(_suites_suite "${CMAKE_MATCH_1}")
    set(_suites_name "${TAVRIMO_SUITES_PREFIX}.${_suites_suite}")
    add_test("${_suites_name}" "${TAVRIMO_SUITES_EXECUTABLE}" "--gtest_filter=${_suites_suite}.*")
    set_tests_properties("${_suites_name}" PROPERTIES
      WORKING_DIRECTORY "${_suites_folder}"
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endforeach()
