/*
 * Turns the current course into done and total counts and keeps them current. A course value
 * enters through follow(), which drops the earlier calculation and starts compute(). That reads
 * the packs once, then subscribes to the completed ids and the solved-case count, and each
 * combined value becomes the state from which columns() builds its list. The load token guards the
 * reading phase, while m_progressSubscription holds the live phase that follows it.
 */
#include "courses/screens/profile/profile_learning_progress_cubit.h"

#include "common/async/run_detached.h"
#include "common/reactive/value_subject.h"
#include "domain/repositories/courses_repository.h"
#include "domain/repositories/questions_repository.h"
#include "domain/repositories/user_data/packs_progress_repository.h"

#include <QSet>
#include <QVariantMap>

namespace tavrimo {

namespace {

template <typename Pack>
QSet<QuestionsPackId> idsOf(const QList<std::shared_ptr<const Pack>> &packs, const CourseId &courseId)
{
    // Being a set, it counts a pack listed twice only once in the total.
    QSet<QuestionsPackId> ids;
    for (const auto &pack : packs) {
        // The cache may still hold the previous course for a moment.
        if (pack->id().courseId == courseId)
            ids.insert(pack->id());
    }
    return ids;
}

// Counts only packs the course still has, so a pack dropped by a content update is not counted.
int completedOf(const QSet<QuestionsPackId> &completed, const QSet<QuestionsPackId> &ids)
{
    int count = 0;
    // Walking the course's own ids keeps the result within their number: completed {a, b, x}
    // against ids {a, b, c} gives 2 of 3.
    for (const QuestionsPackId &id : ids)
        count += completed.contains(id) ? 1 : 0;
    return count;
}

QVariantMap column(const QString &title, int done, int total, bool hasTotal)
{
    return {{QStringLiteral("title"), title},
            {QStringLiteral("done"), done},
            {QStringLiteral("total"), total},
            {QStringLiteral("hasTotal"), hasTotal}};
}

} // namespace

ProfileLearningProgressCubit::ProfileLearningProgressCubit(CoursesRepository &courses, QuestionsRepository &questions,
                                                           PacksProgressRepository &packsProgress,
                                                           WatchSolvedMultiCases watchSolvedMultiCases, QObject *parent)
    : StateHolder(ProfileLearningProgressStateLoading{}, parent),
      m_questions(questions),
      m_packsProgress(packsProgress),
      m_watchSolvedMultiCases(std::move(watchSolvedMultiCases))
{
    // Set up before the subscription below, which may deliver a course while the constructor still
    // runs.
    notifyListSeparately(&ProfileLearningProgressCubit::columns, &ProfileLearningProgressCubit::columnsChanged);
    m_courseSubscription = courses.watchCurrentCourseInfo().subscribe(
        [this](const std::optional<DetailedCourseInfo> &info) { follow(info); });
}

void ProfileLearningProgressCubit::follow(const std::optional<DetailedCourseInfo> &info)
{
    // Every new course value drops the calculation of the previous one, also one still reading packs.
    startLoad();
    // Cancelled before the check for a missing course, so the old course's counts can't replace
    // the Loading state or show up while the new packs are read.
    m_progressSubscription.cancel();
    if (!info) {
        emitState(ProfileLearningProgressStateLoading{});
        return;
    }
    // No Loading state is emitted on this path, so the last figures stay until the new calculation
    // delivers its first value.
    runDetached(compute(*info), QStringLiteral("learning progress"));
}

// Takes the info by value: the coroutine outlives the call from follow(), whose reference may be
// gone after the first suspension.
QCoro::Task<> ProfileLearningProgressCubit::compute(DetailedCourseInfo info)
{
    // The token belongs to this calculation; a later startLoad(), here or in follow(), makes it
    // stale.
    const LoadToken token = startLoad();
    QuestionsRepository &questions = m_questions;
    const CourseId courseId = info.course.id();
    auto readingRanges = questions.loadRangeQuestionPacks();
    const QList<RangeQuestionsPackPtr> ranges = co_await std::move(readingRanges);
    // A newer course may have arrived during the wait. Going on would then replace the newer
    // calculation's subscription with one for the old course, so the check is repeated after each
    // read.
    if (!token.isCurrent())
        co_return;
    auto readingSections = questions.loadQuestionSections();
    const QList<SectionedQuestionsPackPtr> sections = co_await std::move(readingSections);
    if (!token.isCurrent())
        co_return;
    const QSet<QuestionsPackId> rangeIds = idsOf(ranges, courseId);
    const QSet<QuestionsPackId> sectionIds = idsOf(sections, courseId);
    const std::optional<int> totalMultiCases = info.multiCasesCount;
    // combineLatest emits only once both inputs have a value, so a course without a case total
    // gets a constant 0 to let the pack counts through.
    const Stream<int> solved = totalMultiCases ? m_watchSolvedMultiCases(courseId) : ValueSubject<int>(0).stream();
    m_progressSubscription =
        combineLatest(
            [rangeIds, sectionIds, totalMultiCases](const QSet<QuestionsPackId> &completed, const int &solvedCount) {
                // The two counts are watched apart, so for a moment after an update they may disagree.
                const std::optional<int> completedMultiCases =
                    totalMultiCases ? std::optional(std::min(solvedCount, *totalMultiCases)) : std::nullopt;
                // With 5 cases in the course and a solved count of 6, the cap above gives 5 of 5.
                return ProfileLearningProgressStateData{
                    completedOf(completed, rangeIds), int(rangeIds.size()), completedOf(completed, sectionIds),
                    int(sectionIds.size()),           completedMultiCases,  totalMultiCases};
            },
            m_packsProgress.completedRanges(courseId), solved)
            .subscribe([this](const ProfileLearningProgressStateData &data) { emitState(data); });
}

QVariantList ProfileLearningProgressCubit::columns() const
{
    const auto *data = std::get_if<ProfileLearningProgressStateData>(&state());
    // Before the first figures there is a single column whose hasTotal is false, which sets it
    // apart from a real 0 of 0.
    if (!data)
        return {column(QStringLiteral("Изучено блоков"), 0, 0, false)};
    // The block column stays even when its total is 0, while the other two are left out in that
    // case.
    QVariantList columns{column(QStringLiteral("Изучено блоков"), data->completedRanges, data->totalRanges, true)};
    if (data->totalSections != 0)
        columns.append(column(QStringLiteral("Изучено тем"), data->completedSections, data->totalSections, true));
    // An absent total counts as 0 here, so inside the branch the total is present and can be
    // dereferenced.
    if (data->totalMultiCases.value_or(0) != 0)
        columns.append(column(QStringLiteral("Решено задач"), data->completedMultiCases.value_or(0),
                              *data->totalMultiCases, true));
    return columns;
}

void ProfileLearningProgressCubit::close()
{
    m_courseSubscription.cancel();
    m_progressSubscription.cancel();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_profile_learning_progress_cubit.cpp"
