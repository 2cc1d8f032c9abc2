# The composition root, in four parts.
include("${CMAKE_CURRENT_LIST_DIR}/startup/sources.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/routing/sources.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/platform/sources.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/usecases/sources.cmake")
