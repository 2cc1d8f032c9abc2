# Sources of this folder, relative to it.
tavrimo_app_sources(
  navigator.cpp navigator.h
  navigator_observer.h
  route.cpp route.h
  route_result.cpp route_result.h
  route_list_model.cpp route_list_model.h
  QML
    AppNavigatorView.qml
    RouteView.qml
    EnclosingRoute.qml
    LoadingOverlay.qml
    ErrorPage.qml
)
