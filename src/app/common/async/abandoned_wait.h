#pragma once

namespace tavrimo {

// Thrown out of a wait whose source went away before it delivered: nothing can end the wait any
// more, so the waiting coroutines unwind instead of staying suspended, and holding their frames, for
// ever. Not a std::exception on purpose: handlers of failures must not take it for one and act on it
// (show an error, fall back) while its source, often their owner too, is being torn down.
struct AbandonedWait {};

} // namespace tavrimo
