#pragma once

#include <csignal>
#include <sys/resource.h>

namespace testing_support {

// While it lives, a file of this process cannot grow beyond a few bytes, or beyond `largestFile`: a write
// past that fails as on a full disk ("File too large"), whichever file system the test folder is on. Writes
// that do not grow a file, and reads, still work. With the size of an existing file as the cap, that file
// cannot grow while new ones still have room, as when the disk fills up in the middle of a write.
class FullDisk {
public:
    static constexpr rlim_t kRoomLeft = 4;

    explicit FullDisk(rlim_t largestFile = kRoomLeft)
    {
        // Past the limit the kernel also raises SIGXFSZ, which would end the process.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_oldLimit);
        rlimit limit = m_oldLimit;
        limit.rlim_cur = largestFile;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_oldLimit);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    rlimit m_oldLimit{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace testing_support
