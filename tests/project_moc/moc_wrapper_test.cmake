include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/MocWrapper.cmake")

file(WRITE "${WORK_DIR}/fake moc" "#!/bin/sh\nfor arg do printf '<%s>' \"$arg\"; done\n")
file(CHMOD "${WORK_DIR}/fake moc" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
# A space, glob characters and a quote in the directories left out.
tavrimo_write_moc_wrapper("${WORK_DIR}/moc_wrapper.sh" "${WORK_DIR}/fake moc"
                          "/opt/my tools/include" "/opt/c*" "/opt/[ab]" "/opt/it's")

execute_process(
  COMMAND "${WORK_DIR}/moc_wrapper.sh" "-I/opt/my tools/include" "-I/opt/c*" "-I/opt/cproject" "-I/opt/[ab]"
          "-I/opt/a" "-I/opt/it's" "-I/opt/my" "--include" "moc predefs.h" "header.h"
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
set(expected "<-I/opt/cproject><-I/opt/a><-I/opt/my><--include><moc predefs.h><header.h>")
if(NOT result EQUAL 0 OR NOT output STREQUAL expected)
  message(FATAL_ERROR "The wrapper ran moc with\n  ${output}\ninstead of\n  ${expected}\n(exit ${result}) ${errors}")
endif()
