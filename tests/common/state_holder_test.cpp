#include "state/greeting_cubit.h"
#include "state/reply_board.h"
#include "support/await.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using testing_support::await;

namespace tavrimo::example {
namespace {

class StateHolderTest : public ::testing::Test {
protected:
    std::shared_ptr<ReplyBoard> board = std::make_shared<ReplyBoard>();
    GreetingCubit::Fetch fetch = [board = board](QString name) { return ReplyBoard::fetch(board, std::move(name)); };
};

TEST_F(StateHolderTest, LoadGoesThroughLoadingToDataAndSkipsEqualStates)
{
    GreetingCubit cubit(fetch);
    QSignalSpy changes(&cubit, &StateHolderBase::stateChanged);
    auto loading = cubit.reload("мир");
    EXPECT_EQ(cubit.kind(), "loading");
    EXPECT_EQ(changes.count(), 0) << "already loading: an equal state is not emitted";

    board->answer("мир", "Привет, мир");
    await(std::move(loading));
    EXPECT_EQ(cubit.state(), GreetingState(GreetingData{"Привет, мир"}));
    EXPECT_EQ(cubit.kind(), "data");
    EXPECT_EQ(cubit.text(), "Привет, мир");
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
    const LoadToken load = holder->startLoad();
    ASSERT_TRUE(load.isCurrent());
    holder.reset();
    EXPECT_FALSE(load.isCurrent()) << "a load ending now would write into a freed holder";
}

} // namespace
} // namespace tavrimo::example
