/*
 * Combines the blocks of a course with the user's progress and the selected filter, and prepares
 * the cards that QML shows. readyStates() joins five streams into one state that carries every
 * block together with the filter. makeShownCells() applies that filter when it fills m_shownCells,
 * so hidden blocks stay in the state and positions in it do not shift.
 */
#include "courses/screens/training/training_ranges_large_cubit.h"

#include "courses/screens/training/training_cells.h"
#include "domain/repositories/user_data/favorites_repository.h"
#include "domain/repositories/user_data/mistakes_repository.h"
#include "domain/repositories/user_data/packs_progress_repository.h"

namespace tavrimo {

TrainingRangesLargeCubit::TrainingRangesLargeCubit(TrainingNavigation &navigation, PacksProgressRepository &progress,
                                                   QuestionsRepository &questions, FavoritesRepository &favorites,
                                                   MistakesRepository &mistakes, CourseId courseId, QObject *parent)
    : TrainingFilteredHolder(questions, navigation, std::move(courseId), parent),
      m_progress(progress),
      m_favorites(favorites),
      m_mistakes(mistakes)
{
    followInModel(*this, m_shownCells, &TrainingRangesLargeCubit::makeShownCells);
    reloadOnCacheLoads();
    reload();
}

Stream<TrainingRangesLargeReady> TrainingRangesLargeCubit::readyStates(const QList<RangePack> &packs)
{
    // The lambda's parameters follow the order of the streams listed after it. Favourites and
    // mistakes are both sets of QuestionId, so swapping those two streams would still compile but
    // exchange the counts on the cards.
    return combineLatest(
        [packs](const QSet<QuestionsPackId> &completed, const QSet<QuestionId> &favorites,
                const QSet<QuestionId> &mistakes, const QHash<QuestionsPackId, int> &bestResults,
                TrainingFilter filter) {
            return rangesLargeReady(packs, PacksProgress{completed, favorites, mistakes, bestResults}, filter);
        },
        m_progress.completedRanges(m_courseId), m_favorites.favorites(m_courseId), m_mistakes.mistakes(m_courseId),
        m_progress.watchRangeBestResults(m_courseId), filters());
}

QVariantList TrainingRangesLargeCubit::makeShownCells() const
{
    QVariantList cells;
    const TrainingRangesLargeReady *shown = ready();
    if (!shown)
        return cells;
    for (qsizetype index = 0; index < shown->cells.size(); ++index) {
        const RangeBlockCardState &cell = shown->cells[index];
        // Skipped blocks still use up an index. If blocks 0 and 2 of three pass the filter, the
        // rows carry index 0 and 2, so the second row opens block 2 and not block 1.
        // onRangeClick() relies on this.
        if (!passesFilter(shown->filter, cell.isCompleted))
            continue;
        cells.append(QVariantMap{{QStringLiteral("index"), int(index)},
                                 {QStringLiteral("start"), cell.pack->start()},
                                 {QStringLiteral("end"), cell.pack->end()},
                                 {QStringLiteral("isCompleted"), cell.isCompleted},
                                 {QStringLiteral("mistakesCount"), cell.mistakesCount},
                                 {QStringLiteral("favoritesCount"), cell.favoritesCount},
                                 {QStringLiteral("bestResult"), cell.bestResult}});
    }
    return cells;
}

} // namespace tavrimo

#include "moc_training_ranges_large_cubit.cpp"
