target_sources(Tavrimo PRIVATE
)
