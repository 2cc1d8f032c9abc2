/*
 * Offers in-memory repositories of user progress that a test can fill, inspect and make fail. The
 * public subjects are both the store and the source of the streams, so adding a value from a test
 * looks to the code under test like a change in the database. Public lists keep the arguments of
 * the writes they log, one entry per call. Four of the repositories share the switches of
 * FailingWrites, while the one for counted answers fails through an exception pointer of its own.
 */
#pragma once

#include "common/reactive/value_subject.h"
#include "data/db/sqlite/database_error.h"
#include "domain/repositories/user_data/counted_answers_repository.h"
#include "domain/repositories/user_data/favorites_repository.h"
#include "domain/repositories/user_data/frequencies_repository.h"
#include "domain/repositories/user_data/mistakes_repository.h"
#include "domain/repositories/user_data/packs_progress_repository.h"

#include <QHash>
#include <QSet>

namespace quiz_testing {

using namespace tavrimo;

// What every progress fake shares: writes can be made to fail, as the database fails them.
struct FailingWrites {
    // Stays in force until the test turns it off, so every checked write in between fails, while
    // the streams go on working.
    bool failWrites = false;
    // Handed on in the thrown DatabaseError, so a test can choose which cause the code under test
    // has to deal with.
    DatabaseError::Cause failureCause = DatabaseError::Cause::other;
    void throwIfFailing() const;
};

// Favorites and learned favorites are two independent sets: removing a favorite does not take it
// out of learnedIds.
class FakeFavoritesRepository final : public FavoritesRepository, public FailingWrites {
public:
    ValueSubject<QSet<QuestionId>> favoriteIds{{}};
    ValueSubject<QSet<QuestionId>> learnedIds{{}};
    QList<QList<QuestionId>> markedLearned;

    // The course is ignored: one set serves all courses, and the ids themselves carry the course
    // they belong to.
    Stream<QSet<QuestionId>> favorites(CourseId) override { return favoriteIds.stream(); }
    Stream<QSet<QuestionId>> learnedFavorites(CourseId) override { return learnedIds.stream(); }
    QCoro::Task<> addToFavorites(QuestionId id) override;
    QCoro::Task<> removeFromFavorites(QuestionId id) override;
    QCoro::Task<> markFavoriteQuestionsLearned(QList<QuestionId> ids) override;
    QCoro::Task<> resetLearned(CourseId) override;
    QCoro::Task<bool> hasAny() override;
    QCoro::Task<> deleteEntry(QuestionId) override;
};

class FakeMistakesRepository final : public MistakesRepository, public FailingWrites {
public:
    ValueSubject<QSet<QuestionId>> mistakeIds{{}};
    // Keeps each call's list as given, with its order and duplicates, which the set above cannot
    // show.
    QList<QList<QuestionId>> added;
    QList<QSet<QuestionId>> removed;

    Stream<QSet<QuestionId>> mistakes(CourseId) override { return mistakeIds.stream(); }
    QCoro::Task<> addQuestionToMistakes(QList<QuestionId> ids) override;
    QCoro::Task<> removeQuestionsFromMistakes(QSet<QuestionId> ids) override;
    QCoro::Task<> deleteMistakesForCourse(CourseId) override;
    QCoro::Task<bool> hasAny() override;
    QCoro::Task<> deleteEntry(QuestionId) override;
};

class FakeFrequenciesRepository final : public FrequenciesRepository, public FailingWrites {
public:
    // Holds an entry only for questions that were incremented or put there by a test.
    ValueSubject<QHash<QuestionId, int>> frequencies{{}};
    QList<QList<QuestionId>> incremented;

    Stream<QHash<QuestionId, int>> getQuestionFrequencies(CourseId) override { return frequencies.stream(); }
    QCoro::Task<> incrementFrequencyQuestion(QList<QuestionId> ids) override;
    QCoro::Task<> deleteFrequenciesForCourse(CourseId) override;
    QCoro::Task<bool> hasAny() override;
    QCoro::Task<> deleteEntry(QuestionId) override;
};

// Remembers the answer counted last for each question of a quiz in memory; a write that fails
// remembers nothing, as a rollback would. Sound unless given the damage its store fails with.
class FakeCountedAnswersRepository final : public CountedAnswersRepository {
public:
    // Keyed by quiz id. A successful countOnce() also trims it to the counted and the running
    // quiz.
    QHash<QString, CountedByQuestion> counted;
    // Null means the store is sound. Otherwise countOnce() and ensureSound() rethrow it before
    // doing anything else, so the write passed to countOnce() is not run.
    std::exception_ptr damage;

    QCoro::Task<> countOnce(QString quizId, QList<Answer> answers, QString runningQuizId, Write write) override;
    QCoro::Task<> ensureSound() override;
};

class FakePacksProgressRepository final : public PacksProgressRepository, public FailingWrites {
public:
    ValueSubject<QSet<QuestionsPackId>> completed{{}};
    // Holds the latest result for each pack. Writing here directly notifies no one;
    // savePackBestResult() is what also publishes the hash.
    QHash<QuestionsPackId, int> bestResults;
    // Every successful save in call order, including repeated ones for the same pack, of which
    // bestResults keeps only the last.
    QList<std::pair<QuestionsPackId, int>> savedBestResults;

    Stream<QSet<QuestionsPackId>> completedRanges(CourseId) override { return completed.stream(); }
    Stream<int> watchPackBestResult(QuestionsPackId id) override;
    QCoro::Task<> savePackBestResult(QuestionsPackId id, int result) override;
    Stream<QHash<QuestionsPackId, int>> watchRangeBestResults(CourseId) override;
    QCoro::Task<> completeRange(QuestionsPackId id) override;
    QCoro::Task<> deleteAllPackProgressForCourse(CourseId) override;
    QCoro::Task<bool> hasAnyProgress() override;
    QCoro::Task<> deleteEntry(QuestionsPackId) override;

private:
    // Publishes a copy of bestResults after each save. It feeds watchRangeBestResults() directly
    // and tells watchPackBestResult() when to read again.
    ValueSubject<QHash<QuestionsPackId, int>> m_rangeResults{{}};
};

} // namespace quiz_testing
