/*
 * Builds the filtered grid of theme cards. readyStates() joins completed packs, favourites and the
 * filter, and the filter is applied while the state is made, so the inherited cells() has nothing
 * left to hide. A card's position therefore refers to the filtered list, and onSectionTap() takes
 * that position.
 */
#include "courses/screens/training/training_sections_large_cubit.h"

#include "courses/screens/training/training_cells.h"
#include "domain/repositories/user_data/favorites_repository.h"
#include "domain/repositories/user_data/packs_progress_repository.h"

namespace tavrimo {

TrainingSectionsLargeCubit::TrainingSectionsLargeCubit(TrainingNavigation &navigation, QuestionsRepository &questions,
                                                       FavoritesRepository &favorites,
                                                       PacksProgressRepository &progress, CoursesRepository &courses,
                                                       CourseId courseId, QObject *parent)
    : TrainingFilteredHolder(navigation, questions, favorites, progress, courses, std::move(courseId), parent)
{
    followInModel(*this, m_cells, &TrainingSectionsLargeCubit::cells);
    reloadOnCacheLoads();
}

Stream<TrainingSectionsLargeReady> TrainingSectionsLargeCubit::readyStates(const QList<SectionPack> &packs)
{
    return combineLatest(
        [packs](const QSet<QuestionsPackId> &completed, const QSet<QuestionId> &favorites, TrainingFilter filter) {
            // The filter is one of the joined streams, so a new choice rebuilds the state from the
            // captured packs without reading them again.
            return sectionsLargeReady(packs, PacksProgress{completed, favorites, {}, {}}, filter);
        },
        m_progress.completedRanges(m_courseId), m_favorites.favorites(m_courseId), filters());
}

} // namespace tavrimo

#include "moc_training_sections_large_cubit.cpp"
