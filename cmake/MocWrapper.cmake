set(_tavrimo_moc_wrapper_template "${CMAKE_CURRENT_LIST_DIR}/moc_without_compiler_headers.sh.in")

# Writes `output`, a shell script that runs `moc` with its arguments minus "-I<directory>" for each
# further argument. The patterns are quoted: a directory with a space (a toolchain under
# "/Applications/Xcode 15.app") must not break the script, nor one with * or [ drop other arguments.
function(tavrimo_write_moc_wrapper output moc)
  set(patterns)
  foreach(directory IN LISTS ARGN)
    string(REPLACE "'" "'\\''" directory "${directory}")
    list(APPEND patterns "'-I${directory}'")
  endforeach()
  list(JOIN patterns "|" TAVRIMO_MOC_SKIPPED_ARGUMENTS)
  string(REPLACE "'" "'\\''" TAVRIMO_MOC "${moc}")
  configure_file("${_tavrimo_moc_wrapper_template}" "${output}" @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()
