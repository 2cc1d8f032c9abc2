tavrimo_app_sources(
  app_colors.cpp app_colors.h
  text_style.cpp text_style.h
  app_text_styles.cpp app_text_styles.h
  new_text_styles.cpp new_text_styles.h
  new_text_styles_builder.cpp new_text_styles_builder.h
  app_theme.cpp app_theme.h
  app_theme_cubit.cpp app_theme_cubit.h
  platform_brightness.cpp platform_brightness.h
  window_metrics.cpp window_metrics.h
  tab_bar_colors.cpp tab_bar_colors.h
  custom_theme_data.cpp custom_theme_data.h
  theme_accessor.cpp theme_accessor.h
  bundled_fonts.cpp bundled_fonts.h
  QML TvText.qml
)
