/*
 * Checks that BackgroundQuizStateStorage hands changes to a slower storage without making the
 * caller wait, and in an order that leaves the newest one in the file. GatedStorage blocks the
 * first write until the test opens it, so later changes pile up at a known moment and its list
 * shows which of them were written. The last test uses the fixture's real storage and a full disk
 * instead.
 */
#include "quiz_engine_fixture.h"

#include "quiz/data/background_quiz_state_storage.h"
#include "support/await.h"
#include "support/full_disk.h"

#include <QFile>
#include <QTest>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

using namespace quiz_testing;

namespace {

// A file store whose writes wait until the test lets them through; it notes each change it gets,
// by the current question's id (0 for a removal).
class GatedStorage final : public CurrentQuizStateStorage {
public:
    void save(const QuizStateInProgress &state) override { write(state.currentQuestionId.id); }
    void clear() override { write(0); }
    QCoro::Task<std::optional<QuizStateInProgress>> getCurrentQuizState() override
    {
        // Notes the writes finished so far, so a test can see whether the read came too early.
        reads.append(changes());
        co_return std::nullopt;
    }

    // The gate stays open afterwards, so later writes pass without waiting.
    void open()
    {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_opened.notify_all();
    }
    QList<int> changes() const
    {
        const std::lock_guard lock(m_mutex);
        return m_changes;
    }
    bool writing() const
    {
        const std::lock_guard lock(m_mutex);
        return m_writing;
    }

    // What the reads found written before them.
    QList<QList<int>> reads;

private:
    // Blocks the calling thread until the gate opens. The wait releases the mutex meanwhile, so
    // writing(), changes() and open() can still be called. m_writing is set before the wait to
    // tell the test that this change has been taken and can no longer be replaced.
    void write(int change)
    {
        std::unique_lock lock(m_mutex);
        m_writing = true;
        m_opened.wait(lock, [this] { return m_open; });
        m_changes.append(change);
        m_writing = false;
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
    bool m_writing = false;
    QList<int> m_changes;
};

class BackgroundQuizStateStorageTest : public ::testing::Test {
protected:
    // The states differ in the current question alone, which is how the tests tell them apart.
    QuizStateInProgress at(int questionId) const
    {
        QList<ExamQuestion> questions;
        for (const Question &question : f.courseQuestions)
            questions.append({question, std::nullopt});
        return {f.course, QuizTypeRare{}, questions, f.qid(questionId), QuizTimerNoTimer{}, std::nullopt};
    }

    // qWaitFor processes events while it polls; the result is false if the storage is still busy
    // at the timeout.
    [[nodiscard]] static bool written(const BackgroundQuizStateStorage &storage)
    {
        return QTest::qWaitFor([&] { return storage.isIdle(); });
    }

    QuizEngineFixture f{10};
    GatedStorage gated;
};

TEST_F(BackgroundQuizStateStorageTest, ChangesMadeDuringAWriteReachTheFileAsTheLastOfThemOnly)
{
    BackgroundQuizStateStorage storage(gated);

    storage.save(at(1)); // returns while the disk holds the write
    // Without this wait, change 1 might still be pending and be replaced by the next save. Once it
    // is being written, 2 and the removal give way to 3, which leaves {1, 3}.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gated.writing(); }));
    storage.save(at(2));
    storage.clear();
    storage.save(at(3));
    EXPECT_FALSE(storage.isIdle());
    gated.open();

    ASSERT_TRUE(written(storage));
    EXPECT_EQ(gated.changes(), (QList<int>{1, 3}));
}

TEST_F(BackgroundQuizStateStorageTest, ARemovalAfterASaveIsTheLastWordOnTheFile)
{
    BackgroundQuizStateStorage storage(gated);
    storage.save(at(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return gated.writing(); }));
    storage.save(at(2));
    storage.clear();
    gated.open();

    ASSERT_TRUE(written(storage));
    // The 0 is the removal: it replaced the waiting save of question 2, so the quiz does not come
    // back.
    EXPECT_EQ(gated.changes(), (QList<int>{1, 0}));
}

TEST_F(BackgroundQuizStateStorageTest, AReadWaitsForTheWritesHandedOverBeforeIt)
{
    BackgroundQuizStateStorage storage(gated);
    storage.save(at(1));
    storage.save(at(2));
    auto reading = storage.getCurrentQuizState();
    QCoreApplication::processEvents();
    EXPECT_TRUE(gated.reads.isEmpty());

    gated.open();
    testing_support::await(std::move(reading));
    ASSERT_EQ(gated.reads.size(), 1);
    // Only the last change is compared, because save 1 may or may not have begun before save 2
    // replaced it.
    EXPECT_EQ(gated.reads.first().last(), 2);
}

TEST_F(BackgroundQuizStateStorageTest, TheEndWritesTheChangeStillWaiting)
{
    {
        BackgroundQuizStateStorage storage(gated);
        storage.save(at(1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return gated.writing(); }));
        storage.save(at(2));
        // Opened before the scope ends, since the destructor has to get the waiting change
        // written. The list is then checked with no further wait.
        gated.open();
    }
    EXPECT_EQ(gated.changes(), (QList<int>{1, 2}));
}

TEST_F(BackgroundQuizStateStorageTest, AFullDiskKeepsTheLastSavedQuizAndLaterSavesGoOn)
{
    BackgroundQuizStateStorage storage(f.storage);
    storage.save(at(1));
    ASSERT_TRUE(written(storage));
    {
        testing_support::FullDisk full;
        storage.save(at(2));
        // A refused write must also end in the idle state, or the storage would never take up the
        // next save.
        ASSERT_TRUE(written(storage));
    }
    auto first = testing_support::await(storage.getCurrentQuizState());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->currentQuestionId, f.qid(1)) << "the refused write left the previous file";

    storage.save(at(3));
    auto later = testing_support::await(storage.getCurrentQuizState());
    ASSERT_TRUE(later);
    EXPECT_EQ(later->currentQuestionId, f.qid(3));
}

} // namespace
