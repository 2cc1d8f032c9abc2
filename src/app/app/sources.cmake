# The composition root, in six parts.
include("${CMAKE_CURRENT_LIST_DIR}/startup/sources.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/routing/sources.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/platform/sources.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/usecases/sources.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/lifecycle/sources.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/home/sources.cmake")
