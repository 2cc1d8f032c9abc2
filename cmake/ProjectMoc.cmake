# moc reads every header it can find on its include path. AUTOMOC gives it the compiler's own
# directories too, so each run parsed the standard library and the intrinsics headers, about 2 CPU s
# a header, for nothing moc uses (its output is the same without them). Every target's AUTOMOC
# therefore runs moc through a wrapper that leaves those directories out (none to leave out, or no
# moc location to call: AUTOMOC runs moc itself).
get_target_property(_tavrimo_moc Qt6::moc IMPORTED_LOCATION)
if(NOT CMAKE_HOST_UNIX OR NOT CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES OR NOT _tavrimo_moc)
  return()
endif()

include("${CMAKE_CURRENT_LIST_DIR}/MocWrapper.cmake")
set(TAVRIMO_PROJECT_MOC "${CMAKE_BINARY_DIR}/moc_without_compiler_headers.sh")
tavrimo_write_moc_wrapper("${TAVRIMO_PROJECT_MOC}" "${_tavrimo_moc}" ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})

# Sets the wrapper on every AUTOMOC target defined in `directory` and below; called once the tree is read.
function(tavrimo_use_project_moc directory)
  get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE "${TAVRIMO_PROJECT_MOC}")
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    tavrimo_use_project_moc("${subdirectory}")
  endforeach()
endfunction()
