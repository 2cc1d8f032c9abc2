/*
 * Keeps favorites, mistakes, frequencies, counted answers and pack progress in memory. A write
 * that changes a subject first calls throwIfFailing(), then edits a copy of the current value and
 * adds it back, which is how watchers of the stream learn of it. Deleting entries and clearing a
 * course do nothing, so a test that needs an empty store sets it up itself.
 */
#include "fake_progress.h"

#include <stdexcept>

namespace quiz_testing {

// Called before anything is changed or logged, so a failed write leaves the subjects and the call
// lists as they were. Inside a coroutine the exception reaches whoever awaits the task.
void FailingWrites::throwIfFailing() const
{
    if (failWrites)
        throw DatabaseError(QStringLiteral("disk I/O error"), 10, failureCause);
}

QCoro::Task<> FakeFavoritesRepository::addToFavorites(QuestionId id)
{
    throwIfFailing();
    // Editing a copy alone would be invisible to watchers; add() publishes it. The subject starts
    // with an empty set, so there is a value to read from the start.
    QSet<QuestionId> ids = *favoriteIds.value();
    ids.insert(id);
    favoriteIds.add(ids);
    co_return;
}

QCoro::Task<> FakeFavoritesRepository::removeFromFavorites(QuestionId id)
{
    throwIfFailing();
    QSet<QuestionId> ids = *favoriteIds.value();
    ids.remove(id);
    favoriteIds.add(ids);
    co_return;
}

QCoro::Task<> FakeFavoritesRepository::markFavoriteQuestionsLearned(QList<QuestionId> ids)
{
    throwIfFailing();
    // Only the call is logged: learnedIds does not change, so a test that needs learned favorites
    // sets them there.
    markedLearned.append(ids);
    co_return;
}

QCoro::Task<> FakeFavoritesRepository::resetLearned(CourseId)
{
    co_return;
}

QCoro::Task<bool> FakeFavoritesRepository::hasAny()
{
    const bool any = !favoriteIds.value()->isEmpty();
    co_return any;
}

QCoro::Task<> FakeFavoritesRepository::deleteEntry(QuestionId)
{
    co_return;
}

QCoro::Task<> FakeMistakesRepository::addQuestionToMistakes(QList<QuestionId> ids)
{
    throwIfFailing();
    // The log keeps the list as passed, while the set holds each id once: [3, 3] is logged whole
    // but adds one mistake.
    added.append(ids);
    QSet<QuestionId> all = *mistakeIds.value();
    for (const QuestionId &id : ids)
        all.insert(id);
    mistakeIds.add(all);
    co_return;
}

QCoro::Task<> FakeMistakesRepository::removeQuestionsFromMistakes(QSet<QuestionId> ids)
{
    throwIfFailing();
    removed.append(ids);
    // Set difference ignores ids that are not present: {1, 2, 3} minus {2, 9} leaves {1, 3}.
    mistakeIds.add(*mistakeIds.value() - ids);
    co_return;
}

QCoro::Task<> FakeMistakesRepository::deleteMistakesForCourse(CourseId)
{
    co_return;
}

QCoro::Task<bool> FakeMistakesRepository::hasAny()
{
    const bool any = !mistakeIds.value()->isEmpty();
    co_return any;
}

QCoro::Task<> FakeMistakesRepository::deleteEntry(QuestionId)
{
    co_return;
}

QCoro::Task<> FakeFrequenciesRepository::incrementFrequencyQuestion(QList<QuestionId> ids)
{
    throwIfFailing();
    incremented.append(ids);
    QHash<QuestionId, int> counts = *frequencies.value();
    // A missing id starts at 0, so its first increment gives 1, and an id listed twice in one call
    // goes up by 2.
    for (const QuestionId &id : ids)
        ++counts[id];
    frequencies.add(counts);
    co_return;
}

QCoro::Task<> FakeFrequenciesRepository::deleteFrequenciesForCourse(CourseId)
{
    co_return;
}

QCoro::Task<bool> FakeFrequenciesRepository::hasAny()
{
    const bool any = !frequencies.value()->isEmpty();
    co_return any;
}

QCoro::Task<> FakeFrequenciesRepository::deleteEntry(QuestionId)
{
    co_return;
}

QCoro::Task<> FakeCountedAnswersRepository::countOnce(QString quizId, QList<Answer> answers, QString runningQuizId,
                                                      Write write)
{
    if (damage)
        std::rethrow_exception(damage);
    // Works on a copy, empty for a quiz not seen before, so nothing is remembered until the write
    // has succeeded.
    CountedByQuestion ofQuiz = counted.value(quizId);
    const QList<qsizetype> uncounted = takeUncounted(answers, ofQuiz);
    auto writing = write(uncounted);
    // If the write throws, the coroutine ends here and counted keeps its previous content.
    co_await std::move(writing);
    // Forgets every quiz except the one being counted and the running one: with a, b and c stored,
    // counting b while c runs drops a.
    counted.removeIf([&](const std::pair<const QString &, CountedByQuestion &> &entry) {
        return entry.first != quizId && entry.first != runningQuizId;
    });
    counted.insert(quizId, ofQuiz);
}

QCoro::Task<> FakeCountedAnswersRepository::ensureSound()
{
    if (damage)
        std::rethrow_exception(damage);
    co_return;
}

Stream<int> FakePacksProgressRepository::watchPackBestResult(QuestionsPackId id)
{
    // The emitted hash serves only as a signal; the result is read from bestResults, with 0 for a
    // pack without one. A save for another pack therefore also triggers a value here. The stream
    // captures this object, which has to outlive it.
    return m_rangeResults.stream().map(
        [id, this](const QHash<QuestionsPackId, int> &) { return bestResults.value(id, 0); });
}

QCoro::Task<> FakePacksProgressRepository::savePackBestResult(QuestionsPackId id, int result)
{
    throwIfFailing();
    savedBestResults.append({id, result});
    // Must come before the add() below, because watchPackBestResult reads bestResults when that
    // signal arrives.
    bestResults.insert(id, result);
    m_rangeResults.add(bestResults);
    co_return;
}

Stream<QHash<QuestionsPackId, int>> FakePacksProgressRepository::watchRangeBestResults(CourseId)
{
    return m_rangeResults.stream();
}

QCoro::Task<> FakePacksProgressRepository::completeRange(QuestionsPackId id)
{
    throwIfFailing();
    QSet<QuestionsPackId> ids = *completed.value();
    ids.insert(id);
    completed.add(ids);
    co_return;
}

QCoro::Task<> FakePacksProgressRepository::deleteAllPackProgressForCourse(CourseId)
{
    co_return;
}

QCoro::Task<bool> FakePacksProgressRepository::hasAnyProgress()
{
    const bool any = !bestResults.isEmpty();
    co_return any;
}

QCoro::Task<> FakePacksProgressRepository::deleteEntry(QuestionsPackId)
{
    co_return;
}

} // namespace quiz_testing
