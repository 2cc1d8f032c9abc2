#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tavrimo {

// A gate that threads wait at until it opens, once and for good. For worker threads only: a wait
// blocks the thread, never past its limit.
class ThreadGate {
public:
    void open();
    bool isOpen() const;
    // Whether the gate is open, having waited for it at most `limit`.
    bool waitOpen(std::chrono::milliseconds limit) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_opened;
    bool m_open = false;
};

} // namespace tavrimo
