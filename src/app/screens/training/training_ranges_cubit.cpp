/*
 * Shows a course's question ranges as cells with a completed mark. A finished cache load starts
 * load(), which reads the packs once and then rebuilds the ready state whenever the set of
 * completed packs changes. The QML getters and onRangeClick read only that ready state, so before
 * it arrives they give an empty list, zeros or no action.
 */
#include "screens/training/training_ranges_cubit.h"

#include "domain/repositories/user_data/packs_progress_repository.h"
#include "screens/training/training_cells.h"

#include <QDebug>
#include <QElapsedTimer>

namespace tavrimo {

namespace {

// Null for any other alternative of the state, which callers treat as nothing to show yet.
const TrainingRangesReady *readyOf(const TrainingRangesPageState &state)
{
    return std::get_if<TrainingRangesReady>(&state);
}

} // namespace

TrainingRangesCubit::TrainingRangesCubit(TrainingNavigation &navigation, PacksProgressRepository &progress,
                                         QuestionsRepository &questions, CourseId courseId, QObject *parent)
    : TrainingPacksHolder(questions, navigation, std::move(courseId), parent),
      m_progress(progress)
{
    // Past events may call the virtual load() right away, so this waits until m_progress is set
    // and the object is of its final class.
    reloadOnCacheLoads();
}

QCoro::Task<> TrainingRangesCubit::load()
{
    const LoadToken token = startLoad();
    QElapsedTimer stopwatch;
    stopwatch.start();
    auto reading = m_questions.loadRangeQuestionPacks();
    const QList<RangePack> packs = co_await std::move(reading);
    // The holder may have been closed or reloaded during the wait, so no member is touched before
    // this check.
    if (!token.isCurrent())
        co_return;
    qDebug().noquote() << "ranges (" + m_courseId.id + ") loaded in" << stopwatch.elapsed() << "ms";
    // The packs are captured by value because the callback outlives this coroutine; a progress
    // change then needs no new read of the packs.
    follow(token, m_progress.completedRanges(m_courseId),
           [this, packs](const QSet<QuestionsPackId> &completed) { emitState(rangesReady(packs, completed)); });
}

QVariantList TrainingRangesCubit::cells() const
{
    QVariantList cells;
    if (const TrainingRangesReady *ready = readyOf(state())) {
        for (const TrainingRangesCellState &cell : ready->cells)
            cells.append(QVariantMap{{QStringLiteral("start"), cell.pack->start()},
                                     {QStringLiteral("end"), cell.pack->end()},
                                     {QStringLiteral("isCompleted"), cell.isCompleted}});
    }
    return cells;
}

int TrainingRangesCubit::rangesCount() const
{
    const TrainingRangesReady *ready = readyOf(state());
    return ready ? ready->rangesCount : 0;
}

int TrainingRangesCubit::completedRangesCount() const
{
    const TrainingRangesReady *ready = readyOf(state());
    return ready ? ready->completedRangesCount : 0;
}

void TrainingRangesCubit::onRangeClick(int index)
{
    // The index comes from the view and may belong to an earlier list, so it is checked against
    // the current cells.
    const TrainingRangesReady *ready = readyOf(state());
    if (ready && index >= 0 && index < ready->cells.size())
        openPack(ready->cells[index].pack->id());
}

} // namespace tavrimo
