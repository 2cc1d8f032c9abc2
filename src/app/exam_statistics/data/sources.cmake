# Sources of this folder, relative to it.
tavrimo_app_sources(
  exam_attempt.h
  exam_attempt_record.cpp exam_attempt_record.h
  exam_attempts_queue.cpp exam_attempts_queue.h
  exam_attempts_repository.h
  exam_attempts_repository_impl.cpp exam_attempts_repository_impl.h
  exam_attempts_upload.cpp exam_attempts_upload.h
  exam_statistics.h
  exam_statistics_mapper.cpp exam_statistics_mapper.h
)
