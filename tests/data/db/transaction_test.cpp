/*
 * Exercises how coroutine transactions, savepoints and background jobs share one database. Work
 * started inside a transaction joins it, whether through the handle passed to the action or
 * through the database object, while work started outside waits until the transaction has ended.
 * Each test writes courses with recognisable ids and then reads back which ids survived, or
 * records the order in which jobs finished. QCoro tasks start running when they are called, not
 * when they are awaited, and several tests depend on this to put work in the queue.
 */
#include "data/db/schema/atomic_operation.h"
#include "data/db/sqlite/database_error.h"
#include "database_fixture.h"

#include <QCoroTimer>
#include <QSignalSpy>

using namespace tavrimo;
using testing_support::await;
using testing_support::insertCourseThrough;

namespace {

class TransactionTest : public testing_support::DatabaseFixture {
protected:
    void SetUp() override { open(); }

    // Sorted by id, so the expected lists below are alphabetical and say nothing about the order
    // of the inserts.
    std::vector<QString> courseIds()
    {
        return run([](SqlExecutor &e) {
            std::vector<QString> ids;
            for (const auto &row :
                 e.selectRows<CoursesTableData>(QStringLiteral("SELECT * FROM courses_table ORDER BY id")))
                ids.push_back(row.id.id);
            return ids;
        });
    }
};

// Suspends the calling coroutine and lets the event loop run meanwhile, which gives other queued
// work its chance. The timer lives in the coroutine's frame, so it exists until the wait is over.
QCoro::Task<> sleep(int ms)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    co_await timer;
}

} // namespace

TEST_F(TransactionTest, CommitsWhenTheActionSucceedsAndReturnsItsValue)
{
    const int value = await(db().transaction([](DatabaseExecutor &tx) -> QCoro::Task<int> {
        auto a = insertCourseThrough(tx, QStringLiteral("a"));
        co_await std::move(a);
        auto b = insertCourseThrough(tx, QStringLiteral("b"));
        co_await std::move(b);
        co_return 42;
    }));
    EXPECT_EQ(value, 42);
    EXPECT_EQ(courseIds(), (std::vector<QString>{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST_F(TransactionTest, FailureRollsBackAndIsRethrown)
{
    auto failing = [](DatabaseExecutor &tx) -> QCoro::Task<> {
        auto a = insertCourseThrough(tx, QStringLiteral("a"));
        co_await std::move(a);
        // Thrown after the insert has completed, so there is real work to undo.
        throw std::runtime_error("boom");
    };
    EXPECT_THROW(await(db().transaction(failing)), std::runtime_error);
    // A failing statement rolls back the same way.
    EXPECT_THROW(await(db().batch([](SqlExecutor &e) {
                     const auto row = testing_support::course(QStringLiteral("b"));
                     e.insert(row.table(), row.toColumns());
                     // The same primary key a second time: this insert fails, and the first one,
                     // which had succeeded, has to be undone with it.
                     e.insert(row.table(), row.toColumns());
                 })),
                 DatabaseError);
    // Covers both failures above: neither "a" nor "b" may remain.
    EXPECT_TRUE(courseIds().empty());
    // The database is usable afterwards: nothing was left open.
    insertCourse(QStringLiteral("c"));
    EXPECT_EQ(courseIds(), std::vector<QString>{QStringLiteral("c")});
}

TEST_F(TransactionTest, NestedTransactionIsASavepoint)
{
    await(db().transaction([](DatabaseExecutor &tx) -> QCoro::Task<> {
        auto outer = insertCourseThrough(tx, QStringLiteral("outer"));
        co_await std::move(outer);
        // Called on the handle tx, so it opens inside the running transaction and can be undone by
        // itself.
        auto nested = tx.transaction([](DatabaseExecutor &inner) -> QCoro::Task<> {
            auto write = insertCourseThrough(inner, QStringLiteral("inner"));
            co_await std::move(write);
            throw std::runtime_error("inner fails");
        });
        // The exception has to be caught here. If it left the outer action, the whole transaction
        // would roll back and "outer" would be lost too.
        try {
            co_await std::move(nested);
        } catch (const std::runtime_error &) {
        }
        // A second nested transaction after the failed one shows that the outer one is still open
        // and able to commit.
        auto kept = tx.transaction([](DatabaseExecutor &inner) -> QCoro::Task<> {
            auto write = insertCourseThrough(inner, QStringLiteral("kept"));
            co_await std::move(write);
        });
        co_await std::move(kept);
    }));
    // "inner" is missing because its own nested transaction failed, while the rows on either side
    // of it were committed.
    EXPECT_EQ(courseIds(), (std::vector<QString>{QStringLiteral("kept"), QStringLiteral("outer")}));
}

TEST_F(TransactionTest, StatementsFromOutsideWaitForTheTransaction)
{
    std::vector<std::string> order;
    auto transaction = db().transaction([&](DatabaseExecutor &tx) -> QCoro::Task<> {
        auto write = insertCourseThrough(tx, QStringLiteral("a"));
        co_await std::move(write);
        // The pause keeps the transaction open while the event loop runs. A read that did not wait
        // would finish during these 50 ms and be first in the order list.
        auto pause = sleep(50);
        co_await std::move(pause);
        order.push_back("transaction ends");
    });
    // The lambda needs a name: a coroutine reaches its captures through the lambda object, which
    // must therefore outlive the suspended task.
    auto outsideRead = [&]() -> QCoro::Task<std::size_t> {
        auto read = db().doInBackground([](SqlExecutor &e) {
            return e.selectRows<CoursesTableData>(QStringLiteral("SELECT * FROM courses_table")).size();
        });
        const std::size_t seen = co_await std::move(read);
        order.push_back("outside read");
        co_return seen;
    };
    // This call already starts the read, so its job is requested while the transaction is still
    // open.
    auto outside = outsideRead();
    await(std::move(transaction));
    EXPECT_EQ(await(std::move(outside)), 1u); // it saw the committed row, never a half-done transaction
    EXPECT_EQ(order, (std::vector<std::string>{"transaction ends", "outside read"}));
}

// A course's load reads in yielding steps: what a screen asks for meanwhile, even after a step queued,
// waits for the step that runs, never for the ones still to come.
TEST_F(TransactionTest, AYieldingJobLetsTheJobsThatComeWhileItWaitsGoFirst)
{
    std::vector<std::string> order;
    // Holds the database for 30 ms so that both jobs below have to queue. Without it, the first
    // could finish before the second was even requested.
    auto holding = db().transaction([&](DatabaseExecutor &) -> QCoro::Task<> {
        auto pause = sleep(30);
        co_await std::move(pause);
        order.push_back("transaction");
    });
    // Appends a name when its job is done, so the list shows the order of completion. The task is
    // taken by value and moved into the coroutine's frame, where it stays alive across the
    // suspension.
    const auto noted = [&](QCoro::Task<> job, const char *name) -> QCoro::Task<> {
        co_await std::move(job);
        order.push_back(name);
    };
    // The yielding job is requested first and yet has to finish last; in plain queue order the two
    // would come out the other way round.
    auto step = noted(db().doYielding([](SqlExecutor &) {}), "yielding step");
    auto read = noted(db().doInBackground([](SqlExecutor &) {}), "read");
    await(std::move(holding));
    await(std::move(step));
    await(std::move(read));
    EXPECT_EQ(order, (std::vector<std::string>{"transaction", "read", "yielding step"}));
}

// The transaction holds the lock a yielding job would wait for: inside one, it joins it instead.
TEST_F(TransactionTest, AYieldingJobInsideATransactionJoinsIt)
{
    std::size_t seenInside = 0;
    await(db().transaction([&](DatabaseExecutor &tx) -> QCoro::Task<> {
        auto write = insertCourseThrough(tx, QStringLiteral("a"));
        co_await std::move(write);
        // Called on the database object, not on tx, so joining cannot come from the handle. If
        // this job waited for the transaction to end, the action awaiting it would never finish.
        auto read = db().doYielding([](SqlExecutor &e) {
            return e.selectRows<CoursesTableData>(QStringLiteral("SELECT * FROM courses_table")).size();
        });
        seenInside = co_await std::move(read);
    }));
    // The count of 1 is the row not yet committed, which only a read within the same transaction
    // can see.
    EXPECT_EQ(seenInside, 1u);
}

TEST_F(TransactionTest, BackgroundWorkJoinsTheCallersTransaction)
{
    std::size_t seenInside = 0;
    EXPECT_THROW(await(db().transaction([&](DatabaseExecutor &tx) -> QCoro::Task<> {
                     auto write = insertCourseThrough(tx, QStringLiteral("uncommitted"));
                     co_await std::move(write);
                     auto read = tx.doInBackground([](SqlExecutor &e) {
                         return e.selectRows<CoursesTableData>(QStringLiteral("SELECT * FROM courses_table")).size();
                     });
                     seenInside = co_await std::move(read);
                     // A write after the background read shows that the read left the transaction
                     // open: this row is undone as well.
                     auto more = insertCourseThrough(tx, QStringLiteral("also undone"));
                     co_await std::move(more);
                     throw std::runtime_error("roll back");
                 })),
                 std::runtime_error);
    // The read saw the uncommitted row, and after the rollback neither row is left.
    EXPECT_EQ(seenInside, 1u);
    EXPECT_TRUE(courseIds().empty());
}

TEST_F(TransactionTest, BatchIsOneChangeNotice)
{
    QSignalSpy notices(&db(), &VelmoraDatabase::tablesChanged);
    await(db().batch([](SqlExecutor &e) {
        for (const char *id : {"a", "b", "c"}) {
            const auto row = testing_support::course(QString::fromLatin1(id));
            e.insert(row.table(), row.toColumns());
        }
        // Nothing here has stored a mistake, so this deletes no rows, yet the table is expected in
        // the notice: what counts is the statement, not the number of rows it changed.
        e.execute(QStringLiteral("DELETE FROM mistakes_table"));
    }));
    // Four statements must lead to one signal. ASSERT stops the test otherwise, before the first
    // notice is accessed.
    ASSERT_EQ(notices.size(), 1);
    const auto tables = notices.at(0).at(0).value<QSet<QString>>();
    EXPECT_TRUE(tables.contains(QStringLiteral("courses_table")));
    EXPECT_TRUE(tables.contains(QStringLiteral("mistakes_table")));
    EXPECT_TRUE(tables.contains(QStringLiteral("questions_table"))); // cascades from courses_table
}

TEST_F(TransactionTest, AtomicOperationRunsAsOneTransaction)
{
    // The operation object keeps no trace of a failed run: the same one is used again below and
    // commits.
    DriftAtomicOperation atomic(db());
    EXPECT_THROW(await(atomic.run([](DatabaseExecutor &tx) -> QCoro::Task<> {
                     auto write = insertCourseThrough(tx, QStringLiteral("a"));
                     co_await std::move(write);
                     // A specific type is thrown so that the check also shows that the error
                     // reaches the caller unchanged, not wrapped in another exception.
                     throw DatabaseError(QStringLiteral("later step failed"));
                 })),
                 DatabaseError);
    EXPECT_TRUE(courseIds().empty());
    await(atomic.run([](DatabaseExecutor &tx) -> QCoro::Task<> {
        auto write = insertCourseThrough(tx, QStringLiteral("b"));
        co_await std::move(write);
    }));
    EXPECT_EQ(courseIds(), std::vector<QString>{QStringLiteral("b")});
}

TEST_F(TransactionTest, NestedTransactionsSideBySideEachKeepTheirOwnOutcome)
{
    bool firstCommitted = false;
    await(db().transaction([&](DatabaseExecutor &tx) -> QCoro::Task<> {
        // Neither task is awaited until both have been created, so the two nested transactions are
        // pending at the same time under one parent.
        auto first = tx.transaction([](DatabaseExecutor &inner) -> QCoro::Task<> {
            auto write = insertCourseThrough(inner, QStringLiteral("first"));
            co_await std::move(write);
        });
        auto second = tx.transaction([](DatabaseExecutor &inner) -> QCoro::Task<> {
            auto write = insertCourseThrough(inner, QStringLiteral("second"));
            co_await std::move(write);
            throw std::runtime_error("second fails");
        });
        co_await std::move(first);
        // Reached only if awaiting the first did not throw, which shows that the failure of the
        // second does not leak into it.
        firstCommitted = true;
        try {
            // The exception of the second is kept in its task and appears at this await. Catching
            // it lets the outer transaction commit the first one's row.
            co_await std::move(second);
        } catch (const std::runtime_error &) {
        }
    }));
    EXPECT_TRUE(firstCommitted);
    EXPECT_EQ(courseIds(), std::vector<QString>{QStringLiteral("first")});
}

namespace {

// A repository as features write them: it knows only the database object.
class CourseRepository {
public:
    explicit CourseRepository(VelmoraDatabase &database) : m_database(database) {}

    // The id is taken by value because a coroutine copies its value parameters into its frame; a
    // reference could dangle once the caller moves on.
    QCoro::Task<> add(QString id)
    {
        auto task = insertCourseThrough(m_database, std::move(id));
        co_await std::move(task);
    }
    QCoro::Task<std::size_t> count()
    {
        auto task = m_database.doInBackground([](SqlExecutor &e) {
            return e.selectRows<CoursesTableData>(QStringLiteral("SELECT * FROM courses_table")).size();
        });
        co_return co_await std::move(task);
    }
    // A repository step that is a transaction of its own.
    QCoro::Task<> addPair(QString a, QString b)
    {
        // Run on its own this is a full transaction; called inside another it becomes a nested
        // one, so its rows then depend on the outer outcome.
        auto task = m_database.transaction([a, b](DatabaseExecutor &tx) -> QCoro::Task<> {
            auto first = insertCourseThrough(tx, a);
            co_await std::move(first);
            auto second = insertCourseThrough(tx, b);
            co_await std::move(second);
        });
        co_await std::move(task);
    }

private:
    VelmoraDatabase &m_database;
};

} // namespace

TEST_F(TransactionTest, RepositoryCallsInsideAnAtomicOperationJoinIt)
{
    CourseRepository courses(db());
    DriftAtomicOperation atomic(db());
    std::size_t seenInside = 0;
    // The action ignores its handle on purpose, so everything below goes through the repository
    // and the database object.
    EXPECT_THROW(await(atomic.run([&](DatabaseExecutor &) -> QCoro::Task<> {
                     auto add = courses.add(QStringLiteral("a"));
                     co_await std::move(add);
                     auto pair = courses.addPair(QStringLiteral("b"), QStringLiteral("c"));
                     co_await std::move(pair);
                     auto count = courses.count();
                     seenInside = co_await std::move(count);
                     // Thrown after addPair's own transaction has finished, which shows that a
                     // completed nested transaction is still undone with the outer one.
                     throw std::runtime_error("a later step fails");
                 })),
                 std::runtime_error);
    // One row from add and two from addPair, all seen by count before anything was committed.
    EXPECT_EQ(seenInside, 3u);
    EXPECT_TRUE(courseIds().empty());

    // After the operation the caller is outside it again: its next call runs on its own.
    await(atomic.run([&](DatabaseExecutor &) -> QCoro::Task<> {
        auto add = courses.add(QStringLiteral("d"));
        co_await std::move(add);
    }));
    // Runs outside the operation: "d" was committed above and "e" is added here, hence the count
    // of 2. Joining a transaction that had already ended would fail or lose the row.
    const auto afterwards = [&]() -> QCoro::Task<std::size_t> {
        auto add = courses.add(QStringLiteral("e"));
        co_await std::move(add);
        auto count = courses.count();
        co_return co_await std::move(count);
    };
    EXPECT_EQ(await(afterwards()), 2u);
}

TEST_F(TransactionTest, OuterHandleUsedFromInsideANestedOneFailsAtOnce)
{
    await(db().transaction([](DatabaseExecutor &tx) -> QCoro::Task<> {
        // The nested action captures the outer handle and leaves its own unused, which is the
        // misuse under test.
        auto nested = tx.transaction([&tx](DatabaseExecutor &) -> QCoro::Task<> {
            // Waiting for the outer handle could not end here, as the nested action would be
            // waiting for a write that needs the nested action to finish. An immediate error
            // avoids that.
            auto wrong = insertCourseThrough(tx, QStringLiteral("wrong"));
            co_await std::move(wrong);
        });
        EXPECT_THROW(co_await std::move(nested), DatabaseError);
        // The outer handle works again once the nested transaction is over, and its row is the
        // sole one committed.
        auto right = insertCourseThrough(tx, QStringLiteral("right"));
        co_await std::move(right);
    }));
    EXPECT_EQ(courseIds(), std::vector<QString>{QStringLiteral("right")});
}
