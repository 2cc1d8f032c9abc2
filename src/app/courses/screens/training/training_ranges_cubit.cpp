/*
 * Turns the course's blocks and the ids of the completed ones into numbered cells for QML.
 * readyStates() maps each set from the progress repository's stream to a new TrainingRangesReady,
 * and cells() flattens the ready state into the maps handed to m_cells.
 */
#include "courses/screens/training/training_ranges_cubit.h"

#include "courses/screens/training/training_cells.h"
#include "domain/repositories/user_data/packs_progress_repository.h"

namespace tavrimo {

TrainingRangesCubit::TrainingRangesCubit(TrainingNavigation &navigation, PacksProgressRepository &progress,
                                         QuestionsRepository &questions, CourseId courseId, QObject *parent)
    : TrainingRangesHolder(questions, navigation, std::move(courseId), parent),
      m_progress(progress)
{
    followInModel(*this, m_cells, &TrainingRangesCubit::cells);
    reloadOnCacheLoads();
}

Stream<TrainingRangesReady> TrainingRangesCubit::readyStates(const QList<RangePack> &packs)
{
    // The lambda keeps its own copy of the pack list, since the stream can deliver after the
    // caller's reference has ended.
    return m_progress.completedRanges(m_courseId).map([packs](const QSet<QuestionsPackId> &completed) {
        return rangesReady(packs, completed);
    });
}

QVariantList TrainingRangesCubit::cells() const
{
    QVariantList cells;
    // Until there is a ready state the list is empty.
    if (const TrainingRangesReady *shown = ready()) {
        for (const TrainingRangesCellState &cell : shown->cells)
            cells.append(QVariantMap{{QStringLiteral("start"), cell.pack->start()},
                                     {QStringLiteral("end"), cell.pack->end()},
                                     {QStringLiteral("isCompleted"), cell.isCompleted}});
    }
    return cells;
}

} // namespace tavrimo

#include "moc_training_ranges_cubit.cpp"
