/*
 * Exercises queries that run again when a table they read is written. The first five tests wait
 * for a watched query's first value and only then attach a QSignalSpy to its updated signal, so
 * the spy counts re-runs and not the initial run. A write follows, settle waits for the expected
 * number of signals, and value() is compared with the rows now in the table. The remaining tests
 * cover the stream form, which hands values and failures to subscribers, and queries that throw
 * until a flag is cleared.
 */
#include "common/reactive/first_value.h"
#include "data/db/schema/named_queries.h"
#include "data/db/schema/velmora_database.h"
#include "database_fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavrimo;
using testing_support::await;

namespace {

// Must match the course id that SetUp inserts. The count functions receive only an executor, so
// they take the course from here.
const CourseId watchedCourse{QStringLiteral("c1")};

std::int64_t questionsCount(SqlExecutor &e)
{
    return queries::getQuestionsCount(e, watchedCourse);
}

std::int64_t multiCasesCount(SqlExecutor &e)
{
    return queries::getMultiCasesCount(e, watchedCourse);
}

class WatchedQueryTest : public testing_support::DatabaseFixture {
protected:
    void SetUp() override
    {
        // The course goes in before any question does, because question rows refer to it; the
        // cascade test below relies on that link.
        open();
        insertCourse(QStringLiteral("c1"));
    }

    // Inserts ids from `from` to `from + count - 1`: addQuestions(1, 2) followed by
    // addQuestions(3, 1) gives 1, 2 and 3. Callers choose ranges that do not overlap.
    void addQuestions(int from, int count)
    {
        run([from, count](SqlExecutor &e) {
            for (int id = from; id < from + count; ++id) {
                const QuestionsTableData row{
                    id, CourseId{QStringLiteral("c1")}, id, QStringLiteral("q"), {}, std::nullopt, false};
                e.insert(row.table(), row.toColumns());
            }
        });
    }

    // Lets queued re-runs finish.
    static void settle(QSignalSpy &spy, int expected)
    {
        // Each wait returns at the next signal, so the loop counts up to `expected`. Two seconds
        // without a signal end it, and the caller's own expectation then fails instead of the test
        // hanging.
        while (spy.size() < expected)
            if (!spy.wait(2000))
                break;
        // Delivers what is already queued, so a surplus update can still reach the spy before a
        // test checks the exact number.
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST_F(WatchedQueryTest, GivesAFirstValueAndReRunsAfterEveryWriteToItsTable)
{
    auto count = db().watchQuery(questionsCount);
    EXPECT_EQ(await(count->first()), 0);
    QSignalSpy updates(count.get(), &WatchedQueryBase::updated);

    addQuestions(1, 3);
    settle(updates, 1);
    EXPECT_EQ(count->value(), 3);

    // A delete without WHERE is a write too (SQLite may truncate without visiting rows).
    run([](SqlExecutor &e) { e.execute(QStringLiteral("DELETE FROM questions_table")); });
    // The spy keeps its earlier signals, so the expected number is cumulative: one for the insert,
    // two after the delete.
    settle(updates, 2);
    EXPECT_EQ(count->value(), 0);
}

// The absence of a signal cannot be waited for. A second write, to the watched table, therefore
// ends the wait, and an update caused by the first one would show up as an extra signal.
TEST_F(WatchedQueryTest, IgnoresWritesToOtherTables)
{
    auto count = db().watchQuery(questionsCount);
    await(count->first());
    QSignalSpy updates(count.get(), &WatchedQueryBase::updated);
    run([](SqlExecutor &e) { e.execute(QStringLiteral("DELETE FROM mistakes_table")); });
    addQuestions(1, 1); // the marker: one update only, for this write
    settle(updates, 1);
    EXPECT_EQ(updates.size(), 1);
    EXPECT_EQ(count->value(), 1);
}

TEST_F(WatchedQueryTest, TransactionNotifiesOnceAtCommitAndNeverOnRollback)
{
    auto count = db().watchQuery(questionsCount);
    await(count->first());
    QSignalSpy updates(count.get(), &WatchedQueryBase::updated);

    // Throws after the insert, so there is a written row to undo; await passes the exception on to
    // the test.
    EXPECT_THROW(await(db().batch([](SqlExecutor &e) {
                     const QuestionsTableData row{
                         1, CourseId{QStringLiteral("c1")}, 1, QStringLiteral("q"), {}, std::nullopt, false};
                     e.insert(row.table(), row.toColumns());
                     throw std::runtime_error("undo");
                 })),
                 std::runtime_error);
    await(db().batch([](SqlExecutor &e) {
        for (int id = 1; id <= 5; ++id) {
            const QuestionsTableData row{
                id, CourseId{QStringLiteral("c1")}, id, QStringLiteral("q"), {}, std::nullopt, false};
            e.insert(row.table(), row.toColumns());
        }
    }));
    settle(updates, 1);
    // One signal for both batches together: none for the row that was rolled back, and one, not
    // five, for the five rows committed.
    EXPECT_EQ(updates.size(), 1);
    EXPECT_EQ(count->value(), 5);
}

// The statement names only courses_table, while the watched query reads questions_table. The watch
// has to notice rows removed by the foreign key and not just the table in the SQL text.
TEST_F(WatchedQueryTest, CascadeFromRemovedCourseReRunsTheCount)
{
    addQuestions(1, 2);
    auto count = db().watchQuery(questionsCount);
    EXPECT_EQ(await(count->first()), 2);
    QSignalSpy updates(count.get(), &WatchedQueryBase::updated);
    run([](SqlExecutor &e) {
        e.execute(QStringLiteral("DELETE FROM courses_table WHERE id = ?1"), {QStringLiteral("c1")});
    });
    settle(updates, 1);
    EXPECT_EQ(count->value(), 0);
}

TEST_F(WatchedQueryTest, ReplacingACoursesQuestionsInTheBackgroundEmitsTheNewCount)
{
    addQuestions(1, 4);
    auto cases = db().watchQuery(multiCasesCount);
    // Counts by loading the rows, so the value has the unsigned type of size(), hence 4u and 1u
    // below.
    auto count = db().watchQuery([](SqlExecutor &e) {
        return e.selectRows<QuestionsTableData>(QStringLiteral("SELECT * FROM questions_table WHERE course_id = 'c1'"))
            .size();
    });
    EXPECT_EQ(await(count->first()), 4u);
    EXPECT_EQ(await(cases->first()), 0);
    QSignalSpy updates(count.get(), &WatchedQueryBase::updated);
    await(db().transaction([](DatabaseExecutor &tx) -> QCoro::Task<> {
        // Delete and insert run in one background step inside the transaction, taking the course
        // from four questions to one.
        auto replace = tx.doInBackground([](SqlExecutor &e) {
            e.execute(QStringLiteral("DELETE FROM questions_table WHERE course_id = ?1"), {QStringLiteral("c1")});
            const QuestionsTableData row{9,    CourseId{QStringLiteral("c1")}, 9, QStringLiteral("q"), {}, std::nullopt,
                                         false};
            e.insert(row.table(), row.toColumns());
        });
        // Awaited before the body returns, so the background writes belong to the transaction and
        // are done when it commits.
        co_await std::move(replace);
    }));
    settle(updates, 1);
    EXPECT_EQ(count->value(), 1u);
}

TEST_F(WatchedQueryTest, StreamGivesEachListenerTheCurrentValueThenChangesUntilCancelled)
{
    const Stream<std::int64_t> counts = db().watchQuestionsCount(watchedCourse);
    EXPECT_EQ(await(firstValue(counts)), 0);

    std::vector<std::int64_t> seen;
    Subscription subscription = counts.subscribe([&seen](const std::int64_t &value) { seen.push_back(value); });
    // The 0 has to arrive before the write. Otherwise the listener might start with 2 and never
    // see the earlier value.
    EXPECT_TRUE(QTest::qWaitFor([&seen] { return seen.size() == 1; }, 5000));
    addQuestions(1, 2);
    EXPECT_TRUE(QTest::qWaitFor([&seen] { return seen.size() == 2; }, 5000));
    EXPECT_EQ(seen, (std::vector<std::int64_t>{0, 2}));

    subscription.cancel();
    // This write would bring the count to 3; the cancelled listener must still hold just 0 and 2.
    addQuestions(3, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(await(firstValue(db().watchMultiCasesCount(watchedCourse))), 0);
}

TEST_F(WatchedQueryTest, AFailedFirstRunRunsAgainOnTheNextWrite)
{
    // Shared between the test and the query, so the test can change the outcome of later runs and
    // the flag lives as long as the query that reads it.
    auto failing = std::make_shared<bool>(true);
    auto count = db().watchQuery([failing](SqlExecutor &e) {
        if (*failing)
            throw std::runtime_error("not yet");
        return questionsCount(e);
    });
    // Waits for settled and not for a first value, since the run throws and has none to give.
    QSignalSpy settled(count.get(), &WatchedQueryBase::settled);
    settle(settled, 1);
    EXPECT_FALSE(count->error().isEmpty());

    *failing = false;
    QSignalSpy updates(count.get(), &WatchedQueryBase::updated);
    // Clearing the flag starts nothing by itself; this write does. The failed run threw before it
    // read a table, yet a write to questions_table must still bring the query back.
    addQuestions(1, 2);
    settle(updates, 1);
    EXPECT_EQ(count->value(), 2);
    EXPECT_TRUE(count->error().isEmpty());
}

// A listener waiting for its first value learns of a failed run at once, rather than waiting for ever.
TEST_F(WatchedQueryTest, AStreamHandsAFailedRunToItsListenerThenRecovers)
{
    auto failing = std::make_shared<bool>(true);
    const Stream<std::int64_t> counts = db().watch([failing](SqlExecutor &e) {
        if (*failing)
            throw std::runtime_error("page 3 is damaged");
        return questionsCount(e);
    });
    // The query throws a runtime_error, but the listener receives it as a DatabaseError.
    EXPECT_THROW(await(firstValue(counts)), DatabaseError);

    std::vector<std::int64_t> seen;
    int failures = 0;
    Subscription subscription = counts.subscribe([&seen](const std::int64_t &value) { seen.push_back(value); },
                                                 [&failures](const std::exception_ptr &) { ++failures; });
    // The failure must be counted before the flag is cleared, or the run might succeed and leave
    // nothing to recover from.
    EXPECT_TRUE(QTest::qWaitFor([&failures] { return failures == 1; }, 5000));
    *failing = false;
    addQuestions(1, 2);
    EXPECT_TRUE(QTest::qWaitFor([&seen] { return seen.size() == 1; }, 5000));
    // The failed run added no value, so the first one seen is the count after the write.
    EXPECT_EQ(seen, (std::vector<std::int64_t>{2}));
}
