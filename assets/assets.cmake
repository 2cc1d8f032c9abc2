# Assets shipped inside the App library, addressed as ":/assets/...".
qt_add_resources(App app_assets
  PREFIX "/"
  BASE "${CMAKE_CURRENT_LIST_DIR}/.."
  FILES
    "${CMAKE_CURRENT_LIST_DIR}/certificates/letsencrypt_ca.pem"
)
