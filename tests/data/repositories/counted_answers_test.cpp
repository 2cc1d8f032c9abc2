/*
 * Checks that a quiz answer is counted once, however often it is written, with the repositories
 * working on a test database. count() hands the answers to countOnce(), which calls back with the
 * positions of those not counted yet, and the callback records the mistakes and appearances. The
 * tests look at which questions reached the callback and then at the tables. They also cover a
 * failing callback and which quizzes stay remembered.
 */
#include "repository_fixture.h"

#include "data/repositories/counted_answers_repository_impl.h"
#include "data/repositories/frequencies_repository_impl.h"
#include "data/repositories/mistakes_repository_impl.h"
#include "domain/progress_sync/progress_clock.h"
#include "support/virtual_timer_source.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace tavrimo;
using testing_support::await;

namespace {

const CourseId kCourse{QStringLiteral("c1")};
const QString kQuizA = QStringLiteral("quiz-a");
const QString kQuizB = QStringLiteral("quiz-b");

QuestionId question(int id)
{
    return QuestionId{id, kCourse};
}

// Option 1 unless a test says otherwise; an empty option is a question left unanswered.
CountedAnswersRepository::Answer answer(int questionId, std::optional<int> answerId = 1)
{
    return {question(questionId), answerId};
}

// Counts answers as a quiz does: each counted answer is a mistake and one more appearance.
class CountedAnswersTest : public ::testing::Test {
protected:
    // Counts the answers; returns the questions of those the write was given.
    QList<QuestionId> count(const QString &quiz, QList<CountedAnswersRepository::Answer> answers,
                            const QString &running, bool failAfterWriting = false)
    {
        QList<QuestionId> given;
        // The lambda copies the answers because the list itself is moved into countOnce() below,
        // and the positions index that full list. given is held by reference, which works because
        // await() finishes the coroutine before this function returns.
        auto write = [this, &given, answers, failAfterWriting](QList<qsizetype> uncounted) -> QCoro::Task<> {
            // With 7 already counted, the list {7, 8} gives the position 1 alone, so given becomes
            // {8}.
            for (const qsizetype position : uncounted)
                given.append(answers.at(position).question);
            auto addingMistakes = mistakes.addQuestionToMistakes(given);
            co_await std::move(addingMistakes);
            auto counting = frequencies.incrementFrequencyQuestion(given);
            co_await std::move(counting);
            // Thrown after both tables were written, so a test can see whether those writes are
            // undone.
            if (failAfterWriting)
                throw std::runtime_error("database or disk is full");
        };
        // An exception from the callback comes out of await() and reaches the test.
        await(counted.countOnce(quiz, std::move(answers), running, write));
        return given;
    }

    // Looks up by question id alone, which is enough because the tests use a single course.
    std::int64_t appearances(int id)
    {
        return db.count(QStringLiteral("SELECT drops_count FROM questions_frequencies_table WHERE question_id = ?1"),
                        {std::int64_t(id)});
    }
    std::int64_t mistakeCount(int id)
    {
        return db.count(QStringLiteral("SELECT mistake_count FROM mistakes_table WHERE question_id = ?1"),
                        {std::int64_t(id)});
    }
    std::int64_t remembered(const QString &quiz)
    {
        return db.count(QStringLiteral("SELECT count(*) FROM counted_quiz_answers_table WHERE quiz_id = ?1"), {quiz});
    }

    // The order matters: the repositories are built from the database, trigger and clock, and the
    // clock from the timer source, so these come first and are destroyed last.
    testing_support::RepositoryDatabase db;
    testing_support::CountingSyncTrigger trigger;
    VirtualTimerSource wall{QDateTime::fromMSecsSinceEpoch(1'700'000'000'000)};
    ProgressClock clock{wall};
    MistakesRepositoryImpl mistakes{db.database, trigger, clock};
    FrequenciesRepositoryImpl frequencies{db.database, trigger, clock};
    CountedAnswersRepositoryImpl counted{db.database};
};

TEST_F(CountedAnswersTest, AnAnswerWrittenAgainCountsOnce)
{
    EXPECT_EQ(count(kQuizA, {answer(7)}, kQuizA), QList<QuestionId>{question(7)});
    EXPECT_EQ(count(kQuizA, {answer(7)}, kQuizA), QList<QuestionId>{}) << "the replay after a restart";
    // A list may mix old and new answers: 7 is left out and 8 still counts.
    EXPECT_EQ(count(kQuizA, {answer(7), answer(8)}, kQuizA), QList<QuestionId>{question(8)});

    EXPECT_EQ(appearances(7), 1);
    EXPECT_EQ(mistakeCount(7), 1);
    EXPECT_EQ(appearances(8), 1);

    // What was counted is kept per quiz, so 7 goes from one appearance to two.
    count(kQuizB, {answer(7)}, kQuizB);
    EXPECT_EQ(appearances(7), 2) << "another quiz answers the question anew";
}

TEST_F(CountedAnswersTest, AnAnswerReplacingAnotherCountsAnew)
{
    count(kQuizA, {answer(7, 2)}, kQuizA);
    // The same question in the same quiz, but with option 1 instead of 2: the chosen option is
    // part of what is remembered.
    EXPECT_EQ(count(kQuizA, {answer(7, 1)}, kQuizA), QList<QuestionId>{question(7)});
    EXPECT_EQ(count(kQuizA, {answer(7, 1)}, kQuizA), QList<QuestionId>{}) << "the replay of the replacing answer";
    EXPECT_EQ(count(kQuizA, {answer(8, std::nullopt)}, kQuizA), QList<QuestionId>{question(8)});
    EXPECT_EQ(count(kQuizA, {answer(8, std::nullopt)}, kQuizA), QList<QuestionId>{})
        << "an exam's question counted unanswered";
    // 7 was counted for option 2 and again for option 1, and neither replay added anything.
    EXPECT_EQ(appearances(7), 2);
    EXPECT_EQ(appearances(8), 1);
}

TEST_F(CountedAnswersTest, AFailedWriteCountsNothingAndCountsWhenTriedAgain)
{
    EXPECT_THROW(count(kQuizA, {answer(7)}, kQuizA, true), std::runtime_error);
    EXPECT_EQ(appearances(7), 0);
    EXPECT_EQ(mistakeCount(7), 0) << "the mistake went with the failed write";
    // The memory has to be undone together with the counts. If it stayed, the retry below would
    // skip the answer and it would never be counted.
    EXPECT_EQ(remembered(kQuizA), 0);

    EXPECT_EQ(count(kQuizA, {answer(7)}, kQuizA), QList<QuestionId>{question(7)});
    EXPECT_EQ(appearances(7), 1);
    EXPECT_EQ(mistakeCount(7), 1);
}

TEST_F(CountedAnswersTest, OnlyTheRunningQuizAndTheWrittenOneAreRemembered)
{
    count(kQuizA, {answer(1), answer(2)}, kQuizA);
    // Writing and running are both quiz B now, so the two answers remembered for A are dropped.
    count(kQuizB, {answer(3)}, kQuizB);
    EXPECT_EQ(remembered(kQuizA), 0) << "a quiz that gave way is never written again";
    EXPECT_EQ(remembered(kQuizB), 1);

    // A write of the earlier quiz kept while the disk was full ends while the next one runs.
    const QString kQuizC = QStringLiteral("quiz-c");
    // Here the written quiz and the running one differ, and both must be kept. Keeping only the
    // written one would forget B, and its answer to question 3 would count a second time.
    count(kQuizC, {answer(4)}, kQuizB);
    EXPECT_EQ(remembered(kQuizB), 1) << "the running quiz's answers still count once";
    EXPECT_EQ(count(kQuizB, {answer(3)}, kQuizB), QList<QuestionId>{});
}

} // namespace
