/*
 * Shows a course's question ranges as cards with progress figures and a completed-state filter.
 * load() reads the packs, then combines them with four progress streams and the chosen filter into
 * one ready state. The state keeps every card; shownCells() applies the filter when QML reads it
 * and passes each card's full-list position along, which is what onRangeClick expects back.
 * Choosing a filter only feeds the filter stream, and the combined stream brings the change back
 * as a new state.
 */
#include "screens/training/training_ranges_large_cubit.h"

#include "domain/repositories/user_data/favorites_repository.h"
#include "domain/repositories/user_data/mistakes_repository.h"
#include "domain/repositories/user_data/packs_progress_repository.h"
#include "screens/training/training_cells.h"

#include <QDebug>
#include <QElapsedTimer>

namespace tavrimo {

namespace {

const TrainingRangesLargeReady *readyOf(const TrainingRangesLargeState &state)
{
    return std::get_if<TrainingRangesLargeReady>(&state);
}

} // namespace

TrainingRangesLargeCubit::TrainingRangesLargeCubit(TrainingNavigation &navigation, PacksProgressRepository &progress,
                                                   QuestionsRepository &questions, FavoritesRepository &favorites,
                                                   MistakesRepository &mistakes, CourseId courseId, QObject *parent)
    : TrainingPacksHolder(questions, navigation, std::move(courseId), parent),
      m_progress(progress),
      m_favorites(favorites),
      m_mistakes(mistakes)
{
    // Both calls can run the virtual load(), so the repository references have to be set first.
    reloadOnCacheLoads();
    // Loads even if no cache load has finished yet. When past events have started loads as well,
    // the tokens let only the newest one publish.
    reload();
}

QCoro::Task<> TrainingRangesLargeCubit::load()
{
    // Later loads make this token stale, which stops both the rest of this coroutine and the
    // listener passed to follow().
    const LoadToken token = startLoad();
    QElapsedTimer stopwatch;
    stopwatch.start();
    auto reading = m_questions.loadRangeQuestionPacks();
    const QList<RangePack> packs = co_await std::move(reading);
    // Comes before m_courseId and the repositories are used, as the holder may have closed during
    // the wait.
    if (!token.isCurrent())
        co_return;
    qDebug().noquote() << "ranges large (" + m_courseId.id + ") loaded in" << stopwatch.elapsed() << "ms";
    // The first state needs a value from each of the five streams; after that a change in one of
    // them rebuilds the state from the latest values of the others. The lambda owns its copy of
    // the packs, since it runs long after load() has returned.
    auto combined = combineLatest(
        [packs](const QSet<QuestionsPackId> &completed, const QSet<QuestionId> &favorites,
                const QSet<QuestionId> &mistakes, const QHash<QuestionsPackId, int> &bestResults,
                TrainingFilter filter) {
            // The braces fill the fields by position, so this order must follow the declaration of
            // PacksProgress.
            return rangesLargeReady(packs, PacksProgress{completed, favorites, mistakes, bestResults}, filter);
        },
        m_progress.completedRanges(m_courseId), m_favorites.favorites(m_courseId), m_mistakes.mistakes(m_courseId),
        m_progress.watchRangeBestResults(m_courseId), m_filter.stream());
    // Replaces the listener of the previous load, so two loads never feed the state together.
    follow(token, combined, [this](const TrainingRangesLargeReady &ready) { emitState(ready); });
}

QVariantList TrainingRangesLargeCubit::shownCells() const
{
    QVariantList cells;
    const TrainingRangesLargeReady *ready = readyOf(state());
    if (!ready)
        return cells;
    for (qsizetype index = 0; index < ready->cells.size(); ++index) {
        const RangeBlockCardState &cell = ready->cells[index];
        if (!passesFilter(ready->filter, cell.isCompleted))
            continue;
        // The position in the full list, not among the shown cards: if the filter hides cards 0
        // and 1, the first map carries index 2. Numbering the shown cards instead would open the
        // wrong pack.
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

int TrainingRangesLargeCubit::rangesCount() const
{
    const TrainingRangesLargeReady *ready = readyOf(state());
    return ready ? ready->rangesCount : 0;
}

int TrainingRangesLargeCubit::completedRangesCount() const
{
    const TrainingRangesLargeReady *ready = readyOf(state());
    return ready ? ready->completedRangesCount : 0;
}

QString TrainingRangesLargeCubit::filter() const
{
    const TrainingRangesLargeReady *ready = readyOf(state());
    // Reads the published state rather than the filter stream, so it reports all until a ready
    // state exists.
    return filterName(ready ? ready->filter : TrainingFilter::all);
}

void TrainingRangesLargeCubit::onRangeClick(int index)
{
    // Expects the index value from shownCells(), because cells holds the hidden cards as well.
    const TrainingRangesLargeReady *ready = readyOf(state());
    if (ready && index >= 0 && index < ready->cells.size())
        openPack(ready->cells[index].pack->id());
}

void TrainingRangesLargeCubit::onFilterSelected(const QString &filter)
{
    onFilterSelected(filterFromName(filter));
}

void TrainingRangesLargeCubit::onFilterSelected(TrainingFilter filter)
{
    // After closing, a late choice from the view is ignored and the filter stream gets no new
    // value.
    if (!isClosed())
        m_filter.add(filter);
}

} // namespace tavrimo
