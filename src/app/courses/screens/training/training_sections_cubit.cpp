/*
 * Builds the list of theme cards from the section packs, the completed pack ids and the favourite
 * question ids. The base holder reads the packs and calls readyStates() only when there are some;
 * the inherited cells() then turns each ready state into rows for m_cells.
 */
#include "courses/screens/training/training_sections_cubit.h"

#include "courses/screens/training/training_cells.h"
#include "domain/repositories/user_data/favorites_repository.h"
#include "domain/repositories/user_data/packs_progress_repository.h"

namespace tavrimo {

TrainingSectionsCubit::TrainingSectionsCubit(TrainingNavigation &navigation, QuestionsRepository &questions,
                                             FavoritesRepository &favorites, PacksProgressRepository &progress,
                                             CoursesRepository &courses, CourseId courseId, QObject *parent)
    : TrainingSectionsHolder(navigation, questions, favorites, progress, courses, std::move(courseId), parent)
{
    followInModel(*this, m_cells, &TrainingSectionsCubit::cells);
    reloadOnCacheLoads();
}

Stream<TrainingSectionsData> TrainingSectionsCubit::readyStates(const QList<SectionPack> &packs)
{
    return combineLatest(
        [packs](const QSet<QuestionsPackId> &completed, const QSet<QuestionId> &favorites) {
            // Mistakes and best results are passed as empty, because SectionCardState has no field
            // for either.
            return sectionsData(packs, PacksProgress{completed, favorites, {}, {}});
        },
        m_progress.completedRanges(m_courseId), m_favorites.favorites(m_courseId));
}

} // namespace tavrimo

#include "moc_training_sections_cubit.cpp"
