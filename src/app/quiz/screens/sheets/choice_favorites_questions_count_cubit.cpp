/*
 * Loads the favourites of the current course and counts how many are not learned yet. load() reads
 * the course id, then the two sets that depend on it, and emits both counts and the shortcuts in
 * one step through showLoaded(). That call also judges the text already in the field against the
 * new limit.
 */
#include "quiz/screens/sheets/choice_favorites_questions_count_cubit.h"

#include "common/reactive/first_value.h"
#include "domain/repositories/user_data/favorites_repository.h"

namespace tavrimo {

ChoiceFavoritesQuestionsCountCubit::ChoiceFavoritesQuestionsCountCubit(CourseUserDataRepository &courseUserData,
                                                                       FavoritesRepository &favorites,
                                                                       CloseWithCount close, QObject *parent)
    : QuestionsCountHolder(std::move(close), parent),
      m_courseUserData(courseUserData),
      m_favorites(favorites)
{
    // The countShortcuts property has its own notifier instead of stateChanged, so its getter and
    // signal are registered here as a pair.
    notifyListSeparately(&ChoiceFavoritesQuestionsCountCubit::countShortcuts,
                         &ChoiceFavoritesQuestionsCountCubit::countShortcutsChanged);
}

QVariantList ChoiceFavoritesQuestionsCountCubit::countShortcuts() const
{
    QVariantList out;
    for (const int count : state().countShortcuts)
        out << count;
    return out;
}

QCoro::Task<> ChoiceFavoritesQuestionsCountCubit::load()
{
    const LoadToken token = startLoad();
    // Taken before the first co_await, so the later reads do not go through this object, which may
    // be gone by then.
    FavoritesRepository &favorites = m_favorites;
    auto reading = countSheetCourseId(m_courseUserData);
    const CourseId courseId = co_await std::move(reading);
    auto readingAll = firstValue(favorites.favorites(courseId));
    const QSet<QuestionId> all = co_await std::move(readingAll);
    auto readingLearned = firstValue(favorites.learnedFavorites(courseId));
    const QSet<QuestionId> learned = co_await std::move(readingLearned);
    // Must come before state() is used: an outdated load ends here without emitting.
    if (!token.isCurrent())
        co_return;
    // Copied after the waits, so text typed or a flag switched during the load is kept.
    ChoiceFavoritesQuestionsCountState next = state();
    next.favoritesCount = int(all.size());
    // A set difference, not a subtraction of sizes, because learned ids outside the favourites
    // must not lower the count. Favourites {1, 2, 3} and learned {2, 9} give 2. The copy is needed
    // because subtract() changes the set it is called on.
    next.notLearnedQuestionsCount = int(QSet<QuestionId>(all).subtract(learned).size());
    next.countShortcuts = favoriteCountShortcuts(next.favoritesCount, next.notLearnedQuestionsCount);
    showLoaded(next);
}

void ChoiceFavoritesQuestionsCountCubit::onOnlyNotLearnedQuestionsChanged(bool value)
{
    // Only the flag changes; the text, the counts and the button stay as they are.
    ChoiceFavoritesQuestionsCountState next = state();
    next.isOnlyNotLearnedQuestions = value;
    emitState(next);
}

} // namespace tavrimo

#include "moc_choice_favorites_questions_count_cubit.cpp"
