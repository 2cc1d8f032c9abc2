#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole test
# suite; any report fails its test. Not part of CI (slow): run it before a change to a parser or
# the data layer lands. The sanitizer options come from the asan test preset; extra arguments go to
# ctest (e.g. -R NetworkTest). The log is kept in build/asan/sanitize.log.
# The tests that open the program's real window on an X server draw with Mesa's softpipe (GALLIUM_DRIVER in
# the preset): llvmpipe hands the unwind tables of the code it compiles to the unwinder, which allocates while
# holding its lock, and the full stack the sanitizers take of that allocation (fast_unwind_on_malloc=0, which
# the suppressions need) waits for the same lock: the render thread stops for good and the window stays black.
#   CMAKE_BUILD_PARALLEL_LEVEL (default 2) and CTEST_PARALLEL_LEVEL (default 2) set the jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset asan
CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2} nice cmake --build --preset asan
nice ctest --preset asan -j"${CTEST_PARALLEL_LEVEL:-2}" --output-on-failure "$@" 2>&1 | tee build/asan/sanitize.log
