#include "common/async/abandoned_wait.h"
#include "common/async/run_detached.h"
#include "common/reactive/first_value.h"
#include "database_fixture.h"

#include <QTest>

using namespace tavrimo;
using testing_support::await;
using testing_support::insertCourseThrough;

namespace {

// How one wait on the database ended, and whether its frame is still alive.
struct WaitEnd {
    std::shared_ptr<QString> outcome = std::make_shared<QString>(QStringLiteral("waiting"));
    std::weak_ptr<const int> frame;
};

// Keeps a token in its frame for as long as the frame lives, and writes down how the wait ended.
template <typename T>
QCoro::Task<> recordEnd(std::shared_ptr<const int> frame, std::shared_ptr<QString> outcome, QCoro::Task<T> wait)
{
    try {
        co_await std::move(wait);
        *outcome = QStringLiteral("done");
    } catch (const AbandonedWait &) {
        *outcome = QStringLiteral("abandoned");
    } catch (const std::exception &error) {
        *outcome = QString::fromUtf8(error.what());
    }
}

template <typename T>
WaitEnd watchWait(QCoro::Task<T> wait)
{
    WaitEnd end;
    auto frame = std::make_shared<const int>(0);
    end.frame = frame;
    runDetached(recordEnd(std::move(frame), end.outcome, std::move(wait)), QStringLiteral("wait"));
    return end;
}

std::vector<QString> courseIds(SqlExecutor &e)
{
    std::vector<QString> ids;
    for (const auto &row : e.selectRows<CoursesTableData>(QStringLiteral("SELECT * FROM courses_table ORDER BY id")))
        ids.push_back(row.id.id);
    return ids;
}

// The first course stored from now on, counting the runs of its watched query; the tests store none.
Stream<QString> firstCourseStored(VelmoraDatabase &database, std::shared_ptr<int> runs)
{
    const Stream<std::vector<QString>> ids = database.watch(courseIds);
    return Stream<QString>([ids, runs](Stream<QString>::Listener found, Stream<QString>::FailureListener failed) {
        return ids.subscribe(
            [found, runs](const std::vector<QString> &stored) {
                ++*runs;
                if (!stored.empty())
                    found(stored.front());
            },
            failed);
    });
}

class DatabaseCloseTest : public testing_support::DatabaseFixture {
protected:
    void SetUp() override { open(); }
};

// The database closes while work is in flight (the application quits, or its start fails): what was
// already sent runs, and every wait on it ends and frees its frame instead of waiting for ever.
TEST_F(DatabaseCloseTest, WorkInFlightRunsOrEndsAndFreesEveryFrame)
{
    auto started = std::make_shared<bool>(false);
    // A transaction waiting for its statement, and reads and a write waiting for their turn after it.
    const WaitEnd transaction = watchWait(db().transaction([started](DatabaseExecutor &tx) -> QCoro::Task<> {
        *started = true;
        auto write = insertCourseThrough(tx, QStringLiteral("inside"));
        co_await std::move(write);
    }));
    ASSERT_TRUE(QTest::qWaitFor([started] { return *started; }, 5000));
    std::vector<WaitEnd> reads;
    for (int i = 0; i < 3; ++i)
        reads.push_back(watchWait(db().doInBackground(courseIds)));
    const WaitEnd write = watchWait(insertCourseThrough(db(), QStringLiteral("alone")));

    db().close();

    // The transaction's statement ran, but it can no longer commit: it ends, and so does every wait behind it.
    EXPECT_EQ(*transaction.outcome, QStringLiteral("abandoned"));
    EXPECT_TRUE(transaction.frame.expired());
    for (const WaitEnd &read : reads) {
        EXPECT_EQ(*read.outcome, QStringLiteral("abandoned"));
        EXPECT_TRUE(read.frame.expired());
    }
    EXPECT_EQ(*write.outcome, QStringLiteral("abandoned"));
    EXPECT_TRUE(write.frame.expired());
    EXPECT_THROW(await(db().doInBackground(courseIds)), AbandonedWait) << "work sent once closed";

    close();
    open();
    EXPECT_TRUE(run(courseIds).empty()) << "the transaction that never committed left nothing";
}

// A watched query runs no more once its database has closed: a wait for a value it has not given yet
// ends and frees its frame, and so does one that subscribes after the close.
TEST_F(DatabaseCloseTest, WaitsOnAWatchedQueryEndWithTheDatabase)
{
    auto runs = std::make_shared<int>(0);
    const WaitEnd before = watchWait(firstValue(firstCourseStored(db(), runs)));
    ASSERT_TRUE(QTest::qWaitFor([runs] { return *runs == 1; }, 5000));

    db().close();

    EXPECT_EQ(*before.outcome, QStringLiteral("abandoned"));
    EXPECT_TRUE(before.frame.expired());
    const WaitEnd after = watchWait(firstValue(db().watch(courseIds)));
    EXPECT_EQ(*after.outcome, QStringLiteral("abandoned"));
    EXPECT_TRUE(after.frame.expired());
}

// A job the database thread already holds runs to the end, and its caller gets the answer.
TEST_F(DatabaseCloseTest, AJobAlreadySentRunsAndAnswers)
{
    const WaitEnd write = watchWait(insertCourseThrough(db(), QStringLiteral("sent")));

    db().close();

    EXPECT_EQ(*write.outcome, QStringLiteral("done"));
    EXPECT_TRUE(write.frame.expired());
    close();
    open();
    EXPECT_EQ(run(courseIds), std::vector<QString>{QStringLiteral("sent")});
}

// The owner drops the database without closing it: the destructor closes it, and no frame is kept.
TEST_F(DatabaseCloseTest, ADatabaseThatGoesAwayClosesFirst)
{
    const WaitEnd read = watchWait(db().doInBackground(courseIds));
    close();
    EXPECT_EQ(*read.outcome, QStringLiteral("done"));
    EXPECT_TRUE(read.frame.expired());
}

} // namespace
