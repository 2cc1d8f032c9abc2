/*
 * Exercises state holders: how a load moves the state, when its result is dropped, and how a hold
 * delays what views are told. The fixture's fetch goes through a ReplyBoard, so a test starts
 * reload, answers by name and only then awaits the task. The hold tests emit states directly and
 * count stateChanged, which a hold delays, while latestStateChanged follows at once.
 */
#include "state/greeting_cubit.h"
#include "state/reply_board.h"
#include "support/await.h"

#include "common/state/views_hold.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using testing_support::await;

namespace tavrimo::example {
namespace {

class StateHolderTest : public ::testing::Test {
protected:
    std::shared_ptr<ReplyBoard> board = std::make_shared<ReplyBoard>();
    // Must stay below board: members are initialised in declaration order, and this copies the
    // shared pointer.
    GreetingCubit::Fetch fetch = [board = board](QString name) { return ReplyBoard::fetch(board, std::move(name)); };
};

TEST_F(StateHolderTest, LoadGoesThroughLoadingToDataAndSkipsEqualStates)
{
    GreetingCubit cubit(fetch);
    QSignalSpy changes(&cubit, &StateHolderBase::stateChanged);
    // A QCoro task runs up to its first suspension before it is returned, so the fetch is already
    // listening when the answer comes.
    auto loading = cubit.reload("мир");
    EXPECT_EQ(cubit.kind(), "loading");
    EXPECT_EQ(changes.count(), 0) << "already loading: an equal state is not emitted";

    board->answer("мир", "Привет, мир");
    await(std::move(loading));
    EXPECT_EQ(cubit.state(), GreetingState(GreetingData{"Привет, мир"}));
    EXPECT_EQ(cubit.kind(), "data");
    EXPECT_EQ(cubit.text(), "Привет, мир");
    // Only the step from loading to data counts, since the cubit was created in the loading state.
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(StateHolderTest, FailedLoadBecomesTheErrorState)
{
    GreetingCubit cubit(fetch);
    auto loading = cubit.reload("x");
    board->answer("x", "!Нет соединения");
    await(std::move(loading));
    EXPECT_EQ(cubit.kind(), "error");
    EXPECT_EQ(cubit.message(), "Нет соединения");
    EXPECT_EQ(cubit.text(), "");
}

TEST_F(StateHolderTest, ResultOfASupersededLoadIsDropped)
{
    GreetingCubit cubit(fetch);
    auto older = cubit.reload("old");
    auto newer = cubit.reload("new");
    // Answered in reverse order of starting. The second reload made the first one's token
    // outdated, so "stale result" arrives last and still does not replace the newer text.
    board->answer("new", "new result");
    await(std::move(newer));
    board->answer("old", "stale result");
    await(std::move(older));
    EXPECT_EQ(cubit.text(), "new result");
}

TEST_F(StateHolderTest, NothingChangesAfterClose)
{
    GreetingCubit cubit(fetch);
    QSignalSpy changes(&cubit, &StateHolderBase::stateChanged);
    auto loading = cubit.reload("a");
    cubit.close();
    board->answer("a", "late");
    await(std::move(loading));
    // A reload after close still runs its fetch, so it needs its own answer or the await below
    // would not end; it just changes no state.
    auto afterClose = cubit.reload("b");
    board->answer("b", "later");
    await(std::move(afterClose));
    EXPECT_EQ(cubit.kind(), "loading");
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(cubit.isClosed());
}

// A holder that lets the test keep the token of its load.
class TokenHandingHolder : public StateHolder<GreetingState> {
public:
    TokenHandingHolder() : StateHolder(GreetingLoading{}) {}
    using StateHolderBase::startLoad;
};

TEST_F(StateHolderTest, LoadThatEndsAfterTheHolderIsGoneTouchesNothing)
{
    auto holder = std::make_unique<TokenHandingHolder>();
    // Outlives its holder here, as a token in a suspended coroutine can, so isCurrent has to
    // answer without reading the holder.
    const LoadToken load = holder->startLoad();
    ASSERT_TRUE(load.isCurrent());
    holder.reset();
    EXPECT_FALSE(load.isCurrent()) << "a load ending now would write into a freed holder";
}

// Stands for a route: holds the views of the holders it owns when the test says.
class TestHold : public QObject, public ViewsHold {
public:
    using ViewsHold::setHolding;
};

class SettableHolder : public StateHolder<GreetingState> {
public:
    explicit SettableHolder(QObject *parent) : StateHolder(GreetingLoading{}, parent) {}
    using StateHolder::emitState;
};

// A hidden page's holder goes on changing; its views are told once, of the latest state, when the page shows
// again. Its first change (a load landing) is told at once, so a page made while hidden is whole when shown.
TEST(ViewsHoldTest, HeldViewsAreToldOnceOfTheLatestStateWhenReleased)
{
    TestHold hold;
    // Placed two levels below the hold, under a plain QObject, so the hold has to reach further
    // than its direct children. The hold owns both objects and deletes them.
    auto *holder = new SettableHolder(new QObject(&hold));
    QSignalSpy views(holder, &StateHolderBase::stateChanged);
    QSignalSpy latest(holder, &StateHolderBase::latestStateChanged);
    hold.setHolding(true);

    holder->emitState(GreetingData{"Загружено"});
    EXPECT_EQ(views.count(), 1) << "the load that makes a hidden page lands at once";
    holder->emitState(GreetingData{"Второе"});
    // Two changes made under the hold lead to one notice: views stays at 1 here and goes to 2 on
    // release, when the state is already the error.
    holder->emitState(GreetingError{"Третье"});
    EXPECT_EQ(views.count(), 1);
    EXPECT_EQ(latest.count(), 3) << "logic follows every change";
    EXPECT_EQ(holder->kind(), "error");

    hold.setHolding(false);
    EXPECT_EQ(views.count(), 2);
    EXPECT_EQ(holder->state(), GreetingState(GreetingError{"Третье"}));

    hold.setHolding(true);
    hold.setHolding(false);
    EXPECT_EQ(views.count(), 2) << "nothing changed while hidden, nothing to tell";
    holder->emitState(GreetingData{"Показано"});
    EXPECT_EQ(views.count(), 3) << "shown again, changes are told at once";
}

TEST(ViewsHoldTest, HoldersOutsideAHeldOneAndHoldersGoneMeanwhileAreLeftAlone)
{
    TestHold hold;
    auto *gone = new SettableHolder(&hold);
    auto *kept = new SettableHolder(&hold);
    SettableHolder outside(nullptr);
    // Uses up each holder's first change before the hold starts. Under a hold that first change is
    // told at once, so without this step the count for kept could not show a delayed one.
    for (SettableHolder *holder : {gone, kept, &outside})
        holder->emitState(GreetingData{"Загружено"});
    QSignalSpy keptViews(kept, &StateHolderBase::stateChanged);
    QSignalSpy outsideViews(&outside, &StateHolderBase::stateChanged);
    hold.setHolding(true);

    for (SettableHolder *holder : {gone, kept, &outside})
        holder->emitState(GreetingData{"Изменено"});
    // Told during the hold, because this holder has no parent and so is not under it.
    EXPECT_EQ(outsideViews.count(), 1);
    // Deleted with a change still waiting to be told, so the release must pass over it and still
    // tell kept.
    delete gone;
    hold.setHolding(false);

    EXPECT_EQ(keptViews.count(), 1);
}

} // namespace
} // namespace tavrimo::example
