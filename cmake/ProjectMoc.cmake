# moc reads every header it can find on its include path. AUTOMOC gives it the compiler's own
# directories too, so each run parsed the standard library and the intrinsics headers, about 2 CPU s
# a header, for nothing moc uses (its output is the same without them). Every target's AUTOMOC
# therefore runs moc through a wrapper that leaves those directories out.
if(NOT CMAKE_HOST_UNIX)
  return()
endif()

get_target_property(TAVRIMO_MOC Qt6::moc IMPORTED_LOCATION)
set(_tavrimo_skipped)
foreach(directory IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
  list(APPEND _tavrimo_skipped "-I${directory}")
endforeach()
list(JOIN _tavrimo_skipped "|" TAVRIMO_MOC_SKIPPED_ARGUMENTS)
set(TAVRIMO_PROJECT_MOC "${CMAKE_BINARY_DIR}/moc_without_compiler_headers.sh")
configure_file("${CMAKE_CURRENT_LIST_DIR}/moc_without_compiler_headers.sh.in" "${TAVRIMO_PROJECT_MOC}" @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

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
