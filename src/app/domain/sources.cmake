# Sources of this folder, relative to it.
tavrimo_app_sources(
  app_appearance.h
  entities/answer.cpp entities/answer.h
  entities/course.cpp entities/course.h
  entities/course_check_update.h
  entities/course_downloading_phase.h
  entities/course_id.h
  entities/course_id_not_found.h
  entities/detailed_course_info.h
  entities/device_info.h
  entities/device_push_token_info.h
  entities/enum_text.h
  entities/home_pages.h
  entities/progress_ids_to_remove.h
  entities/question.cpp entities/question.h
  entities/question_id.h
  entities/questions_pack.cpp entities/questions_pack.h
  entities/questions_pack_id.h
  entities/section.cpp entities/section.h
  network_availability.h
  progress_sync/sync_state_repository.h
  progress_sync/sync_trigger.h
  repositories/user_settings_repository.h
)
