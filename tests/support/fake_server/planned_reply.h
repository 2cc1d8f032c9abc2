#pragma once

#include "fake_response.h"

#include <chrono>

namespace testing_support {

// How the connection delivers a response: whole, cut short, stalled after its head, a byte at a
// time or not at all, and when.
struct PlannedReply {
    enum class Delivery { Whole, Truncated, Stalled, Trickled, Dropped };

    FakeResponse response;
    Delivery delivery = Delivery::Whole;
    std::chrono::milliseconds delay{0};
    // Between the bytes of a trickled reply.
    std::chrono::milliseconds interval{0};
};

} // namespace testing_support
