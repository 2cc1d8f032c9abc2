#pragma once

#include <QCoroTask>
#include <coroutine>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace tavrimo {

// Leaves a coroutine that will never resume, as its owner, or the context its answer was to come through,
// went first. None of its code runs again. When nothing awaits it and its task is gone, its frame goes now,
// with its locals; while its task lives, the task frees it as it goes. An awaited frame stays: the awaiting
// frame holds its task and would touch it, and cannot resume either (a task frees a suspended coroutine only
// once it ends, and resuming would run code whose owners may be gone). A frame that stays for good is no leak
// for the leak check, nor is what it holds.
template <typename Promise>
void leaveSuspended(std::coroutine_handle<Promise> frame) noexcept
{
    Promise &promise = frame.promise();
    if (!promise.hasAwaitingCoroutine() && promise.setDestroyHandle()) {
        frame.destroy();
        return;
    }
#if defined(__SANITIZE_ADDRESS__)
    // A task that lives on may be awaited later: then this frame stays too.
    __lsan_ignore_object(frame.address());
#endif
}

// An awaitable that never resumes: for a coroutine that finds, on resuming, that its owner is gone, and with it
// whoever awaits it (see `leaveSuspended`).
struct LeftSuspended {
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const noexcept
    {
        leaveSuspended(frame);
    }
    void await_resume() const noexcept {}
};

} // namespace tavrimo
