# Sources of this folder, relative to it.
include("${CMAKE_CURRENT_LIST_DIR}/theme/sources.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/adaptive/sources.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/kit/sources.cmake")

# The generated QML type registrations include the headers of registered types by their bare file names.
target_include_directories(App PRIVATE
  "${CMAKE_CURRENT_LIST_DIR}/theme"
  "${CMAKE_CURRENT_LIST_DIR}/adaptive"
  "${CMAKE_CURRENT_LIST_DIR}/kit")
