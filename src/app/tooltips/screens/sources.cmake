# Sources of this folder, relative to it.
tavrimo_app_sources(
  show_tooltip_interactor_impl.cpp show_tooltip_interactor_impl.h
  tooltip_router.h
  tooltip_texts.cpp tooltip_texts.h
  tooltips_repository.cpp tooltips_repository.h
  QML
  TooltipDialog.qml
)
