#include "common/async/left_suspended.h"

#include <QCoroTask>
#include <gtest/gtest.h>
#include <optional>

namespace tavrimo {
namespace {

struct LeftFrameLocal {
    int &gone;
    ~LeftFrameLocal() { ++gone; }
};

// Finds its owner gone on resuming, as a download whose service went meanwhile.
QCoro::Task<> ownerGone(int &framesGone, bool &ranOn)
{
    const LeftFrameLocal local{framesGone};
    co_await LeftSuspended{};
    ranOn = true;
}

QCoro::Task<> awaitOwnerGone(int &framesGone, bool &ranOn)
{
    co_await ownerGone(framesGone, ranOn);
    ranOn = true;
}

TEST(LeftSuspendedTest, AFrameNothingAwaitsGoesAtOnceOrWithItsTask)
{
    int framesGone = 0;
    bool ranOn = false;
    ownerGone(framesGone, ranOn);
    EXPECT_EQ(framesGone, 1) << "let go";

    auto held = std::make_optional(ownerGone(framesGone, ranOn));
    EXPECT_EQ(framesGone, 1) << "its task still lives";
    held.reset();
    EXPECT_EQ(framesGone, 2) << "with its task";
    EXPECT_FALSE(ranOn);
}

// The awaiting frame holds the task of the awaited one: both stay, and neither runs on.
TEST(LeftSuspendedTest, AnAwaitedFrameStays)
{
    int framesGone = 0;
    bool ranOn = false;
    awaitOwnerGone(framesGone, ranOn);
    EXPECT_EQ(framesGone, 0);
    EXPECT_FALSE(ranOn);
}

} // namespace
} // namespace tavrimo
