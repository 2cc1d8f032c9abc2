# Sources of this folder, relative to it.
tavrimo_app_sources(
  text_with_links_parser.cpp text_with_links_parser.h
  rich_text_formatter.cpp rich_text_formatter.h
  upper_cased_content.cpp upper_cased_content.h
  caching_network_access.cpp caching_network_access.h
  task_image_urls.h
  question_widget_state.cpp question_widget_state.h
  open_image.h
  QML
    TextWithImagesWidget.qml
    TextWithLinks.qml
    InlineImage.qml
    ZoomImagePage.qml
    QuestionWidget.qml
    ChoiceAnswerTile.qml
)
