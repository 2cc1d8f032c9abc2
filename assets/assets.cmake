# Every file under assets/ ships inside the App library, addressed as ":/assets/<path>".
file(GLOB_RECURSE _asset_files CONFIGURE_DEPENDS LIST_DIRECTORIES false "${CMAKE_CURRENT_LIST_DIR}/*")
list(FILTER _asset_files EXCLUDE REGEX "\\.cmake$")
qt_add_resources(App app_assets
  PREFIX "/"
  BASE "${CMAKE_CURRENT_LIST_DIR}/.."
  FILES ${_asset_files}
)
