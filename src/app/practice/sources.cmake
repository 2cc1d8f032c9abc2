# Sources of this folder, relative to it.
tavrimo_app_sources(
  screens/articles/practice_article_links.cpp screens/articles/practice_article_links.h
  content/practice_content_values.h
  content/practice_data_domain_mapper.cpp content/practice_data_domain_mapper.h
  content/practice_data_repository.h
  screens/documents/practice_document_file_name.cpp screens/documents/practice_document_file_name.h
  screens/documents/practice_document_sharer.h
  screens/documents/practice_document_sharer_impl.cpp screens/documents/practice_document_sharer_impl.h
  screens/documents/practice_document_viewer_cubit.cpp screens/documents/practice_document_viewer_cubit.h
  screens/documents/saved_file_message.cpp screens/documents/saved_file_message.h
  screens/documents/practice_pdf_document.cpp screens/documents/practice_pdf_document.h
  screens/documents/practice_pdf_page.cpp screens/documents/practice_pdf_page.h
  screens/documents/practice_document_viewer_state.h
  model/practice_question_action.h
  model/practice_question_progress.h
  model/practice_quiz_question.h
  model/practice_quiz_state.cpp model/practice_quiz_state.h
  model/practice_quiz_type.h
  practice_content_keys.cpp practice_content_keys.h
  practice_data_repository_impl.cpp practice_data_repository_impl.h
  practice_file_storage_impl.cpp practice_file_storage_impl.h
  question_types/match_pairs_question_rules.cpp question_types/match_pairs_question_rules.h
  question_types/multi_choice_question_rules.cpp question_types/multi_choice_question_rules.h
  question_types/ordering_question_rules.cpp question_types/ordering_question_rules.h
  question_types/practice_question_type_domain_registry.cpp question_types/practice_question_type_domain_registry.h
  question_types/practice_question_type_rules.h
  question_types/single_choice_question_rules.cpp question_types/single_choice_question_rules.h
  quiz/answer_practice_question.cpp quiz/answer_practice_question.h
  quiz/disk_current_practice_quiz_state_storage.cpp quiz/disk_current_practice_quiz_state_storage.h
  quiz/practice_quiz_interactors.cpp quiz/practice_quiz_interactors.h
  quiz/practice_quiz_state_proto_mapper.cpp quiz/practice_quiz_state_proto_mapper.h
  quiz/practice_quiz_state_repository.h
  quiz/practice_quiz_state_repository_impl.cpp quiz/practice_quiz_state_repository_impl.h
  quiz/practice_router.h
  quiz/start_practice_quiz_interactor.cpp quiz/start_practice_quiz_interactor.h
  screens/results/practice_quiz_results_cubit.cpp screens/results/practice_quiz_results_cubit.h
  screens/results/practice_quiz_results_mapper.cpp screens/results/practice_quiz_results_mapper.h
  screens/results/practice_quiz_results_state.h
  screens/review/practice_detailed_results_cubit.cpp screens/review/practice_detailed_results_cubit.h
  screens/review/practice_review_cards.cpp screens/review/practice_review_cards.h
  screens/stations/practice_document_download.cpp screens/stations/practice_document_download.h
  screens/stations/practice_main_cubit.cpp screens/stations/practice_main_cubit.h
  screens/stations/practice_station_cubit.cpp screens/stations/practice_station_cubit.h
  screens/quiz/choice_question_view_builders.cpp screens/quiz/choice_question_view_builders.h
  screens/quiz/match_pairs_question_view_builder.cpp screens/quiz/match_pairs_question_view_builder.h
  screens/quiz/match_pairs_right_slot_layout.cpp screens/quiz/match_pairs_right_slot_layout.h
  screens/quiz/ordering_layout_decision.cpp screens/quiz/ordering_layout_decision.h
  screens/quiz/ordering_question_layout.cpp screens/quiz/ordering_question_layout.h
  screens/quiz/ordering_question_view_builder.cpp screens/quiz/ordering_question_view_builder.h
  screens/quiz/practice_question_view_builder.h
  screens/quiz/practice_question_view_state.h
  screens/quiz/practice_question_widget_factory.cpp screens/quiz/practice_question_widget_factory.h
  screens/quiz/practice_quiz_cubit.cpp screens/quiz/practice_quiz_cubit.h
  screens/quiz/practice_quiz_page.cpp screens/quiz/practice_quiz_page.h
  screens/quiz/practice_quiz_view_state.cpp screens/quiz/practice_quiz_view_state.h
  QML
  screens/articles/PracticeArticleWebView.qml
  screens/articles/PracticeArticlesViewerBody.qml
  screens/articles/PracticeArticlesViewerPage.qml
  screens/dialogs/ExternalLinkConfirmDialog.qml
  screens/dialogs/OfficialDocumentHintDialog.qml
  screens/dialogs/TavrimoPreparationHintDialog.qml
  screens/documents/PracticeDocumentPages.qml
  screens/documents/PracticeDocumentViewerBody.qml
  screens/documents/PracticeDocumentViewerPage.qml
  screens/documents/PracticeDocumentViewerShareAction.qml
  screens/results/PracticeQuizResultsPage.qml
  screens/review/PracticeDetailedResultsPage.qml
  screens/review/PracticeReviewCard.qml
  screens/review/PracticeReviewLine.qml
  screens/review/PracticeReviewPairLine.qml
  screens/stations/OfficialDocumentCard.qml
  screens/stations/PracticeAdaptiveScaffold.qml
  screens/stations/PracticeMainPage.qml
  screens/stations/PracticeMaterialCard.qml
  screens/stations/PracticeStationPage.qml
  screens/stations/StationCard.qml
  screens/quiz/DashedBorderBox.qml
  screens/quiz/MatchPairsCard.qml
  screens/quiz/MatchPairsCorrectAnswerBlock.qml
  screens/quiz/MatchPairsRightSlot.qml
  screens/quiz/OrderingAnswerBank.qml
  screens/quiz/OrderingAnswerTile.qml
  screens/quiz/OrderingQuestionPage.qml
  screens/quiz/OrderingQuestionSlotTile.qml
  screens/quiz/PracticeCorrectOrderBlock.qml
  screens/quiz/PracticeQuestionActionButton.qml
  screens/quiz/PracticeQuizChoiceQuestion.qml
  screens/quiz/PracticeQuizMatchPairsQuestion.qml
  screens/quiz/PracticeQuizScreen.qml
  screens/quiz/PracticeQuizQuestionNumbersRow.qml
)
