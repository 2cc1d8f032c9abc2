# Sources of this folder, relative to it.
tavrimo_app_sources(
  app_appearance.h
  entities/answer.cpp entities/answer.h
  entities/course.cpp entities/course.h
  entities/course_check_update.h
  entities/course_download_event.h
  entities/course_downloading_phase.h
  entities/course_id.h
  entities/course_id_not_found.h
  entities/detailed_course_info.h
  entities/device_info.h
  entities/device_push_token_info.h
  entities/enum_text.h
  entities/home_pages.h
  entities/practice_ids.h
  entities/progress_ids_to_remove.h
  entities/question.cpp entities/question.h
  entities/question_id.h
  entities/questions_pack.cpp entities/questions_pack.h
  entities/questions_pack_id.h
  entities/section.cpp entities/section.h
  network_availability.h
  providers/local_progress_probe.h
  entities/multi_case_id.h
  entities/multi_case_medal.h
  progress_sync/full_resync_user_progress_interactor.cpp progress_sync/full_resync_user_progress_interactor.h
  progress_sync/login_state.h
  progress_sync/progress_delta.cpp progress_sync/progress_delta.h
  progress_sync/progress_delta_applier.h
  progress_sync/progress_replace_queue.cpp progress_sync/progress_replace_queue.h
  progress_sync/progress_sync_channel.h
  progress_sync/progress_sync_coordinator.cpp progress_sync/progress_sync_coordinator.h
  progress_sync/progress_sync_scheduler.cpp progress_sync/progress_sync_scheduler.h
  progress_sync/request_sync_progress_interactor.cpp progress_sync/request_sync_progress_interactor.h
  progress_sync/sync_state_repository.h
  progress_sync/sync_user_progress_interactor.cpp progress_sync/sync_user_progress_interactor.h
  progress_sync/user_progress_gateway.h
  progress_sync/sync_trigger.h
  repositories/courses_repository.h
  repositories/questions_repository.h
  repositories/user_data/course_user_data_repository.h
  repositories/user_data/favorites_repository.h
  repositories/user_data/frequencies_repository.h
  repositories/user_data/mistakes_repository.h
  repositories/user_data/packs_progress_repository.h
  repositories/user_data/practice_question_frequencies_repository.h
  repositories/user_data/practice_station_progress_repository.h
  repositories/user_settings_repository.h
  usecases/change_question_favorite_use_case.cpp usecases/change_question_favorite_use_case.h
)
