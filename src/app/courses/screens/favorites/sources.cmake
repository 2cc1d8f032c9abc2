# Sources of this folder, relative to it.
tavrimo_app_sources(
  favorites_state.h
  favorites_count.cpp favorites_count.h
  favorites_feed.cpp favorites_feed.h
  favorites_cubit.cpp favorites_cubit.h
  QML
    FavoritesEmptyView.qml
    FavoritesPageMobile.qml
    FavoritesPageLarge.qml
    FavoritesSidebar.qml
)
