/*
 * Shows a course's themes as a list of cards, or the course name when there are none. load() runs
 * on question cache events: with packs it follows completed packs and favorites and rebuilds the
 * cards on each change, without packs it looks up the stored name and publishes the empty state.
 * Each getter reads one alternative of the state and falls back to an empty or zero value. The two
 * free functions hold the card mapping and the name lookup so that another holder can use them
 * too.
 */
#include "screens/training/training_sections_cubit.h"

#include "domain/repositories/courses_repository.h"
#include "domain/repositories/user_data/favorites_repository.h"
#include "domain/repositories/user_data/packs_progress_repository.h"
#include "screens/training/training_cells.h"

#include <QDebug>
#include <QElapsedTimer>

namespace tavrimo {

namespace {

const TrainingSectionsData *dataOf(const TrainingSectionsState &state)
{
    return std::get_if<TrainingSectionsData>(&state);
}

} // namespace

QVariantList sectionCellsForView(const QList<SectionCardState> &cells)
{
    QVariantList list;
    // The loop runs by position because each map carries its index, the value onSectionTap takes.
    for (qsizetype index = 0; index < cells.size(); ++index) {
        const SectionCardState &cell = cells[index];
        list.append(QVariantMap{{QStringLiteral("index"), int(index)},
                                {QStringLiteral("name"), cell.pack->name()},
                                {QStringLiteral("subname"), cell.pack->subname()},
                                {QStringLiteral("totalQuestionsCount"), cell.totalQuestionsCount},
                                {QStringLiteral("favoriteQuestionsCount"), cell.favoriteQuestionsCount},
                                {QStringLiteral("isCompleted"), cell.isCompleted}});
    }
    return list;
}

// The id is taken by value, so it lives in the coroutine frame across the wait. The repository is
// only referenced and must outlive the task.
QCoro::Task<QString> storedCourseName(CoursesRepository &courses, CourseId courseId)
{
    auto reading = courses.getDownloadedCourseInfo(courseId);
    const std::optional<Course> course = co_await std::move(reading);
    // A course that is not stored gives an empty name rather than an error.
    QString name = course ? course->name() : QString();
    co_return name;
}

TrainingSectionsCubit::TrainingSectionsCubit(TrainingNavigation &navigation, QuestionsRepository &questions,
                                             FavoritesRepository &favorites, PacksProgressRepository &progress,
                                             CoursesRepository &courses, CourseId courseId, QObject *parent)
    : TrainingPacksHolder(questions, navigation, std::move(courseId), parent),
      m_favorites(favorites),
      m_progress(progress),
      m_courses(courses)
{
    // Stays last: it can trigger load() at once, and load() uses the three references set above.
    reloadOnCacheLoads();
}

QCoro::Task<> TrainingSectionsCubit::load()
{
    const LoadToken token = startLoad();
    QElapsedTimer stopwatch;
    stopwatch.start();
    auto reading = m_questions.loadQuestionSections();
    const QList<SectionPack> packs = co_await std::move(reading);
    // Guards every member used below, including the course id and the repositories.
    if (!token.isCurrent())
        co_return;
    qDebug().noquote() << "sections loaded in" << stopwatch.elapsed() << "ms";
    if (packs.isEmpty()) {
        // The previous load's listener already ignores values because its token is stale;
        // cancelling also ends the subscription, as follow() is not reached on this path.
        stopFollowing();
        auto naming = storedCourseName(m_courses, m_courseId);
        const QString name = co_await std::move(naming);
        // The name lookup is a second wait, so the token has to be checked again before the state
        // is touched.
        if (token.isCurrent())
            emitState(TrainingSectionsEmpty{name});
        co_return;
    }
    auto combined = combineLatest(
        [packs](const QSet<QuestionsPackId> &completed, const QSet<QuestionId> &favorites) {
            // Mistakes and best results are passed empty, as this holder does not subscribe to
            // them.
            return sectionsData(packs, PacksProgress{completed, favorites, {}, {}});
        },
        m_progress.completedRanges(m_courseId), m_favorites.favorites(m_courseId));
    follow(token, combined, [this](const TrainingSectionsData &data) { emitState(data); });
}

QVariantList TrainingSectionsCubit::cells() const
{
    const TrainingSectionsData *data = dataOf(state());
    return data ? sectionCellsForView(data->cells) : QVariantList();
}

int TrainingSectionsCubit::completedSectionsCount() const
{
    const TrainingSectionsData *data = dataOf(state());
    return data ? data->completedSectionsCount : 0;
}

int TrainingSectionsCubit::totalSectionsCount() const
{
    const TrainingSectionsData *data = dataOf(state());
    return data ? data->totalSectionsCount : 0;
}

QString TrainingSectionsCubit::courseName() const
{
    // The name exists only in the empty state; with themes present or while loading this is an
    // empty string.
    const auto *empty = std::get_if<TrainingSectionsEmpty>(&state());
    return empty ? empty->courseName : QString();
}

void TrainingSectionsCubit::onSectionTap(int index)
{
    // Rejects taps while no cards are present and positions beyond the current list.
    const TrainingSectionsData *data = dataOf(state());
    if (data && index >= 0 && index < data->cells.size())
        openPack(data->cells[index].pack->id());
}

} // namespace tavrimo
