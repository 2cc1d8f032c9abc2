# Sources of this folder, relative to it.
tavrimo_app_sources(
  articles/practice_article_links.cpp articles/practice_article_links.h
  content/practice_content_values.h
  content/practice_data_domain_mapper.cpp content/practice_data_domain_mapper.h
  content/practice_data_repository.h
  documents/practice_document_file_name.cpp documents/practice_document_file_name.h
  documents/practice_document_sharer.h
  documents/practice_document_sharer_impl.cpp documents/practice_document_sharer_impl.h
  documents/practice_document_viewer_cubit.cpp documents/practice_document_viewer_cubit.h
  documents/practice_pdf_document.cpp documents/practice_pdf_document.h
  documents/practice_pdf_page.cpp documents/practice_pdf_page.h
  documents/practice_document_viewer_state.h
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
  quiz/practice_quiz_navigation.cpp quiz/practice_quiz_navigation.h
  quiz/practice_quiz_state_proto_mapper.cpp quiz/practice_quiz_state_proto_mapper.h
  quiz/practice_quiz_state_repository.h
  quiz/practice_quiz_state_repository_impl.cpp quiz/practice_quiz_state_repository_impl.h
  quiz/practice_router.h
  quiz/start_practice_quiz_interactor.cpp quiz/start_practice_quiz_interactor.h
  results/practice_quiz_results_cubit.cpp results/practice_quiz_results_cubit.h
  results/practice_quiz_results_mapper.cpp results/practice_quiz_results_mapper.h
  results/practice_quiz_results_state.h
  review/practice_detailed_results_cubit.cpp review/practice_detailed_results_cubit.h
  review/practice_review_cards.cpp review/practice_review_cards.h
  stations/practice_document_download.cpp stations/practice_document_download.h
  stations/practice_main_cubit.cpp stations/practice_main_cubit.h
  stations/practice_station_cubit.cpp stations/practice_station_cubit.h
  views/choice_question_view_builders.cpp views/choice_question_view_builders.h
  views/match_pairs_question_view_builder.cpp views/match_pairs_question_view_builder.h
  views/match_pairs_right_slot_layout.cpp views/match_pairs_right_slot_layout.h
  views/ordering_layout_decision.cpp views/ordering_layout_decision.h
  views/ordering_question_layout.cpp views/ordering_question_layout.h
  views/ordering_question_view_builder.cpp views/ordering_question_view_builder.h
  views/practice_question_view_builder.h
  views/practice_question_view_state.h
  views/practice_question_widget_factory.cpp views/practice_question_widget_factory.h
  views/practice_quiz_cubit.cpp views/practice_quiz_cubit.h
  views/practice_quiz_page.cpp views/practice_quiz_page.h
  views/practice_quiz_view_state.cpp views/practice_quiz_view_state.h
  QML
  articles/PracticeArticleWebView.qml
  articles/PracticeArticlesViewerBody.qml
  articles/PracticeArticlesViewerPage.qml
  dialogs/ExternalLinkConfirmDialog.qml
  dialogs/OfficialDocumentHintDialog.qml
  dialogs/TavrimoPreparationHintDialog.qml
  documents/PracticeDocumentPages.qml
  documents/PracticeDocumentViewerBody.qml
  documents/PracticeDocumentViewerPage.qml
  documents/PracticeDocumentViewerShareAction.qml
  results/PracticeQuizResultsPage.qml
  review/PracticeDetailedResultsPage.qml
  review/PracticeReviewCard.qml
  review/PracticeReviewLine.qml
  review/PracticeReviewPairLine.qml
  stations/OfficialDocumentCard.qml
  stations/PracticeAdaptiveScaffold.qml
  stations/PracticeMainPage.qml
  stations/PracticeMaterialCard.qml
  stations/PracticeStationPage.qml
  stations/StationCard.qml
  views/DashedBorderBox.qml
  views/MatchPairsCard.qml
  views/MatchPairsCorrectAnswerBlock.qml
  views/MatchPairsRightSlot.qml
  views/OrderingAnswerBank.qml
  views/OrderingAnswerTile.qml
  views/OrderingQuestionPage.qml
  views/OrderingQuestionSlotTile.qml
  views/PracticeCorrectOrderBlock.qml
  views/PracticeQuestionActionButton.qml
  views/PracticeQuizChoiceQuestion.qml
  views/PracticeQuizMatchPairsQuestion.qml
  views/PracticeQuizScreen.qml
  views/PracticeQuizQuestionNumbersRow.qml
)
