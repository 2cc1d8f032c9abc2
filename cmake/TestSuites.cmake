# One CTest test for each GoogleTest suite of an executable, named `<executable>.<suite>`, which runs the
# suite's cases in one process (a large suite in a few, `<executable>.<suite>:<shard>/<shards>`). A process per
# case cost more than the cases themselves: each loaded the libraries and the QML types again (324 CPU s for
# the whole run on 2 cores against 141 per suite).
# The suites are listed when CTest starts, so a new case or suite needs no new configure.
function(tavrimo_add_test_suites target)
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(TAVRIMO_SUITES_EXECUTABLE \"$<TARGET_FILE:${target}>\")
set(TAVRIMO_SUITES_PREFIX \"${target}\")
include(\"${PROJECT_SOURCE_DIR}/cmake/TestSuitesAdd.cmake\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
