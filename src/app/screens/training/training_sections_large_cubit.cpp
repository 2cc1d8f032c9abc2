/*
 * Shows a course's themes as filterable cards, or the course name when there are none. load()
 * reads the packs after a cache event and combines them with completed packs, favorites and the
 * filter into one ready state. The filter is applied while that state is built, so the getters and
 * onSectionTap work on the shown cards directly. A new filter travels through m_filter and the
 * combined stream, without reading the packs again.
 */
#include "screens/training/training_sections_large_cubit.h"

#include "domain/repositories/user_data/favorites_repository.h"
#include "domain/repositories/user_data/packs_progress_repository.h"
#include "screens/training/training_cells.h"
#include "screens/training/training_sections_cubit.h"

#include <QDebug>
#include <QElapsedTimer>

namespace tavrimo {

namespace {

const TrainingSectionsLargeReady *readyOf(const TrainingSectionsLargeState &state)
{
    return std::get_if<TrainingSectionsLargeReady>(&state);
}

} // namespace

TrainingSectionsLargeCubit::TrainingSectionsLargeCubit(TrainingNavigation &navigation, QuestionsRepository &questions,
                                                       FavoritesRepository &favorites,
                                                       PacksProgressRepository &progress, CoursesRepository &courses,
                                                       CourseId courseId, QObject *parent)
    : TrainingPacksHolder(questions, navigation, std::move(courseId), parent),
      m_favorites(favorites),
      m_progress(progress),
      m_courses(courses)
{
    // Follows the member setup because an earlier cache event can start load() immediately.
    reloadOnCacheLoads();
}

QCoro::Task<> TrainingSectionsLargeCubit::load()
{
    // Ties everything this load publishes, now or later through follow(), to its being the newest
    // load.
    const LoadToken token = startLoad();
    QElapsedTimer stopwatch;
    stopwatch.start();
    auto reading = m_questions.loadQuestionSections();
    const QList<SectionPack> packs = co_await std::move(reading);
    // A closed or reloaded holder stops here, before its members are used.
    if (!token.isCurrent())
        co_return;
    qDebug().noquote() << "sections (large) loaded in" << stopwatch.elapsed() << "ms";
    if (packs.isEmpty()) {
        // Without packs nothing replaces the old subscription, so it is ended here by hand.
        stopFollowing();
        auto naming = storedCourseName(m_courses, m_courseId);
        const QString name = co_await std::move(naming);
        // Looking up the name waits once more, and a newer load may have found themes by then.
        if (token.isCurrent())
            emitState(TrainingSectionsEmpty{name});
        co_return;
    }
    // m_filter starts with all, so the first state does not depend on the user choosing a filter.
    // The packs are copied into the lambda, which runs again on each later change.
    auto combined = combineLatest(
        [packs](const QSet<QuestionsPackId> &completed, const QSet<QuestionId> &favorites, TrainingFilter filter) {
            // The two empty fields are mistakes and best results, which are not followed here.
            return sectionsLargeReady(packs, PacksProgress{completed, favorites, {}, {}}, filter);
        },
        m_progress.completedRanges(m_courseId), m_favorites.favorites(m_courseId), m_filter.stream());
    follow(token, combined, [this](const TrainingSectionsLargeReady &ready) { emitState(ready); });
}

QVariantList TrainingSectionsLargeCubit::cells() const
{
    const TrainingSectionsLargeReady *ready = readyOf(state());
    // No filter check is needed, and the indexes count only the cards in this list.
    return ready ? sectionCellsForView(ready->cells) : QVariantList();
}

int TrainingSectionsLargeCubit::completedSectionsCount() const
{
    const TrainingSectionsLargeReady *ready = readyOf(state());
    return ready ? ready->completedSectionsCount : 0;
}

int TrainingSectionsLargeCubit::totalSectionsCount() const
{
    const TrainingSectionsLargeReady *ready = readyOf(state());
    return ready ? ready->totalSectionsCount : 0;
}

QString TrainingSectionsLargeCubit::courseName() const
{
    const auto *empty = std::get_if<TrainingSectionsEmpty>(&state());
    return empty ? empty->courseName : QString();
}

QString TrainingSectionsLargeCubit::filter() const
{
    const TrainingSectionsLargeReady *ready = readyOf(state());
    // Taken from the published state, so in the empty state it reports all even if another filter
    // was chosen.
    return filterName(ready ? ready->filter : TrainingFilter::all);
}

void TrainingSectionsLargeCubit::onSectionTap(int index)
{
    // Position 0 is the first card that passed the filter, so the index must come from the current
    // cells() list.
    const TrainingSectionsLargeReady *ready = readyOf(state());
    if (ready && index >= 0 && index < ready->cells.size())
        openPack(ready->cells[index].pack->id());
}

void TrainingSectionsLargeCubit::onFilterChanged(const QString &filter)
{
    // Turns the name from QML into the enum and leaves the closed check to the other overload.
    onFilterChanged(filterFromName(filter));
}

void TrainingSectionsLargeCubit::onFilterChanged(TrainingFilter filter)
{
    // The state changes later, when the combined stream delivers; a closed holder takes no further
    // choice.
    if (!isClosed())
        m_filter.add(filter);
}

} // namespace tavrimo
