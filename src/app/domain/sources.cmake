# Sources of this folder, relative to it.
tavrimo_app_sources(
  account/account_logout.h
  app_appearance.h
  device/device_info_provider.h
  device/device_push_token_info_storage.h
  entities/answer.cpp entities/answer.h
  entities/course.cpp entities/course.h
  entities/course_check_update.h
  entities/exam_attempt.h
  entities/course_download_event.h
  entities/course_downloading_phase.h
  entities/course_id.h
  entities/detailed_course_info.h
  entities/device_info.h
  entities/device_push_token_info.h
  entities/enum_text.h
  entities/foreign_progress_choice.h
  entities/home_pages.h
  entities/practice_ids.h
  entities/progress_ids_to_remove.h
  entities/remove_course_progress_params.h
  entities/question.cpp entities/question.h
  entities/question_id.h
  entities/questions_pack.cpp entities/questions_pack.h
  entities/questions_pack_id.h
  entities/quiz_type.cpp entities/quiz_type.h
  entities/section.cpp entities/section.h
  network_availability.h
  providers/local_progress_probe.h
  entities/multi_case_id.h
  entities/multi_case_medal.h
  progress_sync/cleanup_user_data_interactor.h
  progress_sync/compute_progress_ids_to_remove_interactor.cpp progress_sync/compute_progress_ids_to_remove_interactor.h
  progress_sync/course_progress_cleanup.h
  progress_sync/course_progress_keys.h
  progress_sync/full_resync_user_progress_interactor.cpp progress_sync/full_resync_user_progress_interactor.h
  progress_sync/local_course_progress_removal.h
  progress_sync/local_progress_wipe.cpp progress_sync/local_progress_wipe.h
  progress_sync/login_state.h
  progress_sync/logout_interactor.cpp progress_sync/logout_interactor.h
  progress_sync/progress_delta.cpp progress_sync/progress_delta.h
  progress_sync/progress_delta_applier.h
  progress_sync/progress_clock.cpp progress_sync/progress_clock.h
  progress_sync/progress_replace_queue.cpp progress_sync/progress_replace_queue.h
  progress_sync/progress_sync_channel.h
  progress_sync/progress_sync_coordinator.cpp progress_sync/progress_sync_coordinator.h
  progress_sync/progress_owner_guard.cpp progress_sync/progress_owner_guard.h
  progress_sync/progress_ownership.h
  progress_sync/progress_sync_availability.h
  progress_sync/progress_snapshot_replacement.cpp progress_sync/progress_snapshot_replacement.h
  progress_sync/progress_sync_scheduler.cpp progress_sync/progress_sync_scheduler.h
  progress_sync/remove_course_progress_use_case.cpp progress_sync/remove_course_progress_use_case.h
  progress_sync/request_sync_progress_interactor.cpp progress_sync/request_sync_progress_interactor.h
  progress_sync/show_sync_offer_interactor.cpp progress_sync/show_sync_offer_interactor.h
  progress_sync/sync_state_repository.h
  progress_sync/sync_user_progress_interactor.cpp progress_sync/sync_user_progress_interactor.h
  progress_sync/user_progress_gateway.h
  progress_sync/sync_course_progress_cleanup_interactor.cpp progress_sync/sync_course_progress_cleanup_interactor.h
  progress_sync/sync_reason.h
  progress_sync/sync_trigger.h
  repositories/courses_repository.h
  repositories/questions_repository.h
  repositories/user_data/counted_answers_repository.cpp repositories/user_data/counted_answers_repository.h
  repositories/user_data/course_user_data_repository.h
  repositories/user_data/favorites_repository.h
  repositories/user_data/frequencies_repository.h
  repositories/user_data/mistakes_repository.h
  repositories/user_data/packs_progress_repository.h
  repositories/user_settings_repository.h
  user_progress/change_question_favorite_use_case.cpp user_progress/change_question_favorite_use_case.h
  user_progress/question_count_rules.cpp user_progress/question_count_rules.h
)
