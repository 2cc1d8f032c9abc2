# Sources of this folder, relative to it.
tavrimo_app_sources(
)
