# Sources of this folder, relative to it.
tavrimo_app_sources(
  exam_attempt.h
  exam_attempts_queue.cpp exam_attempts_queue.h
  exam_attempts_upload.cpp exam_attempts_upload.h
)
