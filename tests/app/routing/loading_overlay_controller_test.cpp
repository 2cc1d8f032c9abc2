#include "app/routing/loading_overlay_controller.h"
#include "components/navigation/navigator.h"

#include "support/await.h"

#include <QCoroFuture>
#include <QPromise>
#include <gtest/gtest.h>

namespace navigation_testing {
namespace {

using tavrimo::LoadingOverlayController;
using testing_support::await;

class LoadingOverlayTest : public ::testing::Test {
protected:
    tavrimo::Navigator navigator;
    LoadingOverlayController overlay{navigator};
};

QCoro::Task<int> resultOf(QFuture<int> future)
{
    const int value = co_await future;
    co_return value;
}

void finish(QPromise<int> &promise, int value)
{
    promise.addResult(value);
    promise.finish();
}

QCoro::Task<int> failing()
{
    throw std::runtime_error("no network");
    co_return 0;
}

TEST_F(LoadingOverlayTest, ShowingWithoutAViewFailsAndCountsNothing)
{
    try {
        overlay.show();
        FAIL() << "shown without a view";
    } catch (const std::logic_error &error) {
        EXPECT_STREQ(error.what(), "Overlay is not ready");
    }
    EXPECT_EQ(overlay.count(), 0);
    EXPECT_FALSE(overlay.shown());
}

TEST_F(LoadingOverlayTest, WrapWithoutAViewFailsWithoutRunningTheAction)
{
    bool ran = false;
    auto wrapped = overlay.wrap([&ran]() -> QCoro::Task<int> {
        ran = true;
        co_return 1;
    });

    EXPECT_THROW(await(std::move(wrapped)), std::logic_error);
    EXPECT_FALSE(ran);
}

TEST_F(LoadingOverlayTest, StaysShownUntilEveryShowIsHidden)
{
    navigator.attachView();
    overlay.show();
    overlay.show();

    overlay.hide();
    EXPECT_TRUE(overlay.shown());
    overlay.hide();
    EXPECT_FALSE(overlay.shown());
    overlay.hide();
    EXPECT_EQ(overlay.count(), 0);

    overlay.show();
    EXPECT_TRUE(overlay.shown());
}

TEST_F(LoadingOverlayTest, OverlappingWrapsShareOneOverlayUntilBothEnd)
{
    navigator.attachView();
    int shownChanges = 0;
    QObject::connect(&overlay, &LoadingOverlayController::shownChanged, [&shownChanges] { ++shownChanges; });

    QPromise<int> first;
    QPromise<int> second;
    first.start();
    second.start();

    auto longer = overlay.wrap([future = first.future()] { return resultOf(future); });
    auto shorter = overlay.wrap([future = second.future()] { return resultOf(future); });
    finish(second, 2);
    EXPECT_EQ(await(std::move(shorter)), 2);
    EXPECT_TRUE(overlay.shown());
    finish(first, 1);
    EXPECT_EQ(await(std::move(longer)), 1);

    EXPECT_FALSE(overlay.shown());
    EXPECT_EQ(shownChanges, 2);
}

TEST_F(LoadingOverlayTest, FailingActionStillHidesAndPassesTheFailureOn)
{
    navigator.attachView();

    auto wrapped = overlay.wrap([] { return failing(); });

    EXPECT_THROW(await(std::move(wrapped)), std::runtime_error);
    EXPECT_FALSE(overlay.shown());
    EXPECT_EQ(overlay.count(), 0);
}

TEST_F(LoadingOverlayTest, WrapsActionsWithoutAValue)
{
    navigator.attachView();
    bool ran = false;

    auto wrapped = overlay.wrap([&ran]() -> QCoro::Task<> {
        ran = true;
        co_return;
    });
    await(std::move(wrapped));

    EXPECT_TRUE(ran);
    EXPECT_FALSE(overlay.shown());
}

} // namespace
} // namespace navigation_testing
