# lld links in about a quarter of the CPU time of the default GNU linker (measured on App and the test
# executables: 0.4-0.9 s instead of 1.6-3.5 s each); used wherever the compiler accepts it.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" TAVRIMO_LINKER_LLD)
if(TAVRIMO_LINKER_LLD)
  add_link_options("-fuse-ld=lld")
endif()
