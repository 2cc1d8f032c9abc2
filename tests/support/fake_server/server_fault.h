#pragma once

#include <chrono>

namespace testing_support {

// A misbehaviour switched on for the requests below a path prefix.
struct ServerFault {
    enum class Kind {
        NotFound, // 404
        ServerErrorPage, // 500 with an HTML page
        Truncated, // the full length announced, half the body sent, then the connection closed
        Garbage, // 200 with bytes that are no content file
        Slow, // the normal answer, after a delay
        DropConnection, // the connection closed without any answer
        Stall, // the head of the normal answer, then nothing; the connection stays open
        Trickle, // the normal answer one byte at a time, `delay` apart
    };

    Kind kind;
    std::chrono::milliseconds delay{0};

    static ServerFault slow(std::chrono::milliseconds delay) { return {Kind::Slow, delay}; }
    static ServerFault trickle(std::chrono::milliseconds interval) { return {Kind::Trickle, interval}; }
};

} // namespace testing_support
