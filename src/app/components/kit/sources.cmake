tavrimo_app_sources()
