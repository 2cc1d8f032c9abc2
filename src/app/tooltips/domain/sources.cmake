# Sources of this folder, relative to it.
tavrimo_app_sources(
  show_tooltip_interactor.cpp show_tooltip_interactor.h
)
