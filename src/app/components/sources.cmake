# Sources of this folder, relative to it.
include("${CMAKE_CURRENT_LIST_DIR}/theme/sources.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/adaptive/sources.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/kit/sources.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/navigation/sources.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/rich_text/sources.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/cards/sources.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/result_charts/sources.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/models/sources.cmake")
