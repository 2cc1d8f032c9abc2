/*
 * Drives a sheet that asks how many favorite questions to take. load() reads the default course
 * id, then that course's favorites and the learned ones, and turns them into counts and shortcuts.
 * Typed text and chosen shortcuts both pass through withCountText, which yields the next state.
 * onConfirm hands a number to the close callback only when it fits the allowed range. The
 * constructor does not load, so load() has to be started separately.
 */
#include "quiz/views/sheets/choice_favorites_questions_count_cubit.h"

#include "common/reactive/first_value.h"
#include "domain/repositories/user_data/course_user_data_repository.h"
#include "domain/repositories/user_data/favorites_repository.h"

#include <stdexcept>

namespace tavrimo {

ChoiceFavoritesQuestionsCountCubit::ChoiceFavoritesQuestionsCountCubit(CourseUserDataRepository &courseUserData,
                                                                       FavoritesRepository &favorites,
                                                                       CloseWithCount close, QObject *parent)
    : StateHolder({}, parent),
      m_courseUserData(courseUserData),
      m_favorites(favorites),
      m_close(std::move(close))
{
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
    // Taken before the first wait, so a newer load started during any of the three reads makes
    // this one stale.
    const LoadToken token = startLoad();
    // Held in the coroutine frame, so the reads after a wait do not go through a member before the
    // token is checked.
    FavoritesRepository &favorites = m_favorites;
    auto reading = firstValue(m_courseUserData.defaultCourseId());
    const std::optional<CourseId> courseId = co_await std::move(reading);
    // The exception travels through the returned task, and no counts are written.
    if (!courseId)
        throw std::runtime_error("current course id is null");
    auto readingAll = firstValue(favorites.favorites(*courseId));
    const QSet<QuestionId> all = co_await std::move(readingAll);
    auto readingLearned = firstValue(favorites.learnedFavorites(*courseId));
    const QSet<QuestionId> learned = co_await std::move(readingLearned);
    if (!token.isCurrent())
        co_return;
    // Copied only after the last wait, so text typed meanwhile is kept.
    ChoiceFavoritesQuestionsCountState next = state();
    next.favoritesCount = int(all.size());
    // subtract() changes its set in place, hence the copy. Learned ids that are not favorites have
    // no effect: {1, 2, 3} minus {2, 9} leaves 2.
    next.notLearnedQuestionsCount = int(QSet<QuestionId>(all).subtract(learned).size());
    next.countShortcuts = favoriteCountShortcuts(next.favoritesCount, next.notLearnedQuestionsCount);
    // Whatever was typed while loading is judged against the loaded count.
    emitState(withCountText(next, next.text, {1, next.favoritesCount}));
}

void ChoiceFavoritesQuestionsCountCubit::onCountChanged(const QString &text)
{
    emitState(withCountText(state(), text, allowed()));
}

void ChoiceFavoritesQuestionsCountCubit::onShortcutSelected(int count)
{
    // Goes the same way as typing, so the text and its check stay in step with the shortcut.
    onCountChanged(QString::number(count));
}

void ChoiceFavoritesQuestionsCountCubit::onConfirm(const QString &text)
{
    // Judges the text passed in, not the text in the state; a refused text leaves the callback
    // uncalled.
    if (const std::optional<int> count = allowedQuestionsCount(text, allowed()))
        m_close(*count);
}

void ChoiceFavoritesQuestionsCountCubit::onOnlyNotLearnedQuestionsChanged(bool value)
{
    ChoiceFavoritesQuestionsCountState next = state();
    next.isOnlyNotLearnedQuestions = value;
    emitState(next);
}

} // namespace tavrimo
