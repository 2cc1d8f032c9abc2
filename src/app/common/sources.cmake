# Sources of this folder, relative to it.
tavrimo_app_sources(
  async/abandoned_wait.h
  async/await_all.cpp async/await_all.h
  async/await_future_in.h
  async/left_suspended.h
  async/resumable_wait.h
  async/run_detached.cpp async/run_detached.h
  async/run_off_thread.h
  async/stop_request.cpp async/stop_request.h
  async/thread_gate.cpp async/thread_gate.h
  async/unawaited_failure.cpp async/unawaited_failure.h
  async_keyed_cache.h
  async_value_cache.h
  empty_value.h
  exchange_failure.h
  files/disk_full.cpp files/disk_full.h
  files/write_file_whole.cpp files/write_file_whole.h
  hash2.h
  lazy.h
  list_ops.h
  logging/log_categories.cpp logging/log_categories.h
  overloaded.h
  random_source.cpp random_source.h
  result.h
  texts/russian_plural.cpp texts/russian_plural.h
  texts/search_text.cpp texts/search_text.h
  texts/text_pieces.h
  texts/text_with_images_parser.cpp texts/text_with_images_parser.h
  time_texts.cpp time_texts.h
  reactive/event_subject.h
  reactive/first_value.h
  reactive/listener_list.h
  reactive/replay_subject.h
  reactive/stream.h
  reactive/subscription.cpp reactive/subscription.h
  reactive/value_subject.h
  state/load_token.h
  state/state_holder.cpp state/state_holder.h
  state/views_hold.cpp state/views_hold.h
  time/system_timer_source.cpp time/system_timer_source.h
  time/timer_source.cpp time/timer_source.h
  time/with_time_limit.h
)
