#pragma once

#include "fake_response.h"

#include <chrono>

namespace testing_support {

// How the connection delivers a response: whole, cut short or not at all, and when.
struct PlannedReply {
    enum class Delivery { Whole, Truncated, Dropped };

    FakeResponse response;
    Delivery delivery = Delivery::Whole;
    std::chrono::milliseconds delay{0};
};

} // namespace testing_support
