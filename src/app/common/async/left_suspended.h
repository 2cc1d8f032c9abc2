#pragma once

#include <coroutine>

namespace tavrimo {

// An awaitable that never resumes: for a coroutine that finds, on resuming, that its owner is gone, and with it
// whoever awaits it. Its frame is left as it is, as `awaitFutureIn` leaves one whose context went first.
struct LeftSuspended {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

} // namespace tavrimo
