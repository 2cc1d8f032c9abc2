/*
 * Checks the counted loading overlay: it stays visible while at least one holder remains, whether
 * that is a plain show or a wrapped coroutine. The tests drive wrapped work through promises, so
 * each decides exactly when an action ends and can look at the overlay in between. A view must be
 * attached to the navigator before the overlay can be shown, and two tests leave it out to check
 * that failure. Stoppable work also receives a stop request, and stopping it gives up its hold
 * before the work itself has ended.
 */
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
    // Starts without a view. It is declared before the overlay because the overlay is constructed
    // from it.
    tavrimo::Navigator navigator;
    LoadingOverlayController overlay{navigator};
};

// Takes the future by value so that the coroutine frame owns a copy while it is suspended, after
// the caller's lambda has returned.
QCoro::Task<int> resultOf(QFuture<int> future)
{
    const int value = co_await future;
    co_return value;
}

void finish(QPromise<int> &promise, int value)
{
    // The result has to be added before finish(), since a finished promise accepts no more
    // results.
    promise.addResult(value);
    promise.finish();
}

QCoro::Task<int> failing()
{
    throw std::runtime_error("no network");
    // Never reached, but it makes this function a coroutine: the exception is then kept in the
    // task and rethrown on await, instead of leaving the call itself.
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
    // The failed show must not leave a hold behind, or a later show and hide pair would never
    // bring the count back to 0.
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

    // The wrap call above stands outside this check, so the error has to arrive through the task
    // and not from the call.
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
    // One hide too many has to stop at 0. If it went to -1, the show below would only bring the
    // count to 0 and the overlay would stay hidden.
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
    // The work started last ends first. The holds go 2, 1, 0, so the overlay must outlive this
    // one.
    finish(second, 2);
    EXPECT_EQ(await(std::move(shorter)), 2);
    EXPECT_TRUE(overlay.shown());
    finish(first, 1);
    EXPECT_EQ(await(std::move(longer)), 1);

    EXPECT_FALSE(overlay.shown());
    // One change for appearing and one for going; the second wrap starting and ending in between
    // must not signal.
    EXPECT_EQ(shownChanges, 2);
}

// Stoppable work: runs until its promise ends or its stop request is asked.
QCoro::Task<int> stoppableWork(QFuture<int> future, const tavrimo::StopRequest *stop, bool &stopped)
{
    // Only notes the request. The work goes on until its promise finishes, which lets a test end
    // stopped work later.
    QObject::connect(stop, &tavrimo::StopRequest::stopRequested, [&stopped] { stopped = true; });
    const int value = co_await future;
    co_return value;
}

// Work started under other stoppable work: "Отмена" stops the newest first, and once that ends or is stopped
// the older one is stoppable again while it still holds the overlay.
TEST_F(LoadingOverlayTest, NestedStoppableWorkKeepsTheOlderOneStoppable)
{
    navigator.attachView();
    QPromise<int> older;
    QPromise<int> newer;
    QPromise<int> newest;
    older.start();
    newer.start();
    newest.start();
    bool olderStopped = false;
    bool newerStopped = false;
    bool newestStopped = false;

    auto first = overlay.wrapStoppable([&, future = older.future()](const tavrimo::StopRequest *stop) {
        return stoppableWork(future, stop, olderStopped);
    });
    auto second = overlay.wrapStoppable([&, future = newer.future()](const tavrimo::StopRequest *stop) {
        return stoppableWork(future, stop, newerStopped);
    });
    finish(newer, 2);
    EXPECT_EQ(await(std::move(second)), 2);
    EXPECT_FALSE(newerStopped);
    EXPECT_TRUE(overlay.shown());
    EXPECT_TRUE(overlay.stoppable()) << "the older work still runs under the overlay";

    auto third = overlay.wrapStoppable([&, future = newest.future()](const tavrimo::StopRequest *stop) {
        return stoppableWork(future, stop, newestStopped);
    });
    overlay.stop();
    EXPECT_TRUE(newestStopped);
    EXPECT_FALSE(olderStopped);
    EXPECT_TRUE(overlay.stoppable());
    overlay.stop();
    EXPECT_TRUE(olderStopped);
    EXPECT_FALSE(overlay.stoppable());
    // Both stopped works are still unfinished here, so hiding must follow from the stop and not
    // from their end.
    EXPECT_FALSE(overlay.shown());

    // Work that ends after it was stopped still delivers its value, but must not release the
    // overlay a second time.
    finish(newest, 3);
    EXPECT_EQ(await(std::move(third)), 3);
    finish(older, 1);
    EXPECT_EQ(await(std::move(first)), 1);
    EXPECT_FALSE(overlay.shown());
    EXPECT_EQ(overlay.count(), 0);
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
