/*
 * Keeps the statistic in step with the watched current course and runs the check for its updates.
 * Each value from the stream becomes a whole new state, which the text accessors read, giving
 * empty strings when there is no course. A tap starts the check as a detached coroutine: the
 * button goes to loading, the answer is awaited, a message, dialog or offer follows, and the
 * button returns to idle.
 */
#include "courses/screens/profile/profile_course_statistic_cubit.h"

#include "common/async/run_detached.h"
#include "courses/screens/profile/profile_labels.h"
#include "courses/screens/profile/profile_ports.h"
#include "domain/repositories/courses_repository.h"

#include <QPointer>

namespace tavrimo {

namespace {

ProfileCourseStatisticState stateOf(const std::optional<DetailedCourseInfo> &info)
{
    if (!info)
        return ProfileCourseStatisticStateEmpty{};
    const Course &course = info->course;
    // Filled by position, so the order here must follow the order of the fields in the struct.
    return ProfileCourseStatisticStateData{course.id(),
                                           course.name(),
                                           course.sectionName(),
                                           info->questionsCount,
                                           info->multiCasesCount,
                                           profile_labels::contentDateText(course.generatedDate()),
                                           ProfileUpdateCourseButtonState::idle};
}

// One flag is enough: new multi-cases with unchanged tests and practice still count as an update.
bool hasUpdate(const CourseCheckUpdateResult &result)
{
    return result.testsHaveUpdate || result.multiCasesHaveUpdate || result.practiceHasUpdate;
}

} // namespace

ProfileCourseStatisticCubit::ProfileCourseStatisticCubit(CoursesRepository &courses, ProfileNavigation &navigation,
                                                         QObject *parent)
    : StateHolder(ProfileCourseStatisticStateEmpty{}, parent),
      m_courses(courses),
      m_navigation(navigation)
{
    // The state stays empty until the stream sends a course. The callback uses this object
    // directly, so close() has to cancel the subscription.
    m_subscription = m_courses.watchCurrentCourseInfo().subscribe(
        [this](const std::optional<DetailedCourseInfo> &info) { emitState(stateOf(info)); });
}

// Null while the state is empty. The pointer leads into the held state, so it must not be used
// after the next emitState.
const ProfileCourseStatisticStateData *ProfileCourseStatisticCubit::data() const
{
    return std::get_if<ProfileCourseStatisticStateData>(&state());
}

QString ProfileCourseStatisticCubit::courseName() const
{
    return data() ? data()->courseName : QString();
}

QString ProfileCourseStatisticCubit::sectionName() const
{
    return data() ? data()->sectionName : QString();
}

QString ProfileCourseStatisticCubit::countText() const
{
    return data() ? profile_labels::countText(data()->questionsCount, data()->multiCasesCount) : QString();
}

QString ProfileCourseStatisticCubit::lastUpdateDate() const
{
    return data() ? data()->lastUpdateDate : QString();
}

bool ProfileCourseStatisticCubit::checking() const
{
    return data() && data()->buttonState == ProfileUpdateCourseButtonState::loading;
}

void ProfileCourseStatisticCubit::setButtonState(ProfileUpdateCourseButtonState buttonState)
{
    // Works on a copy, so the course's facts stay as they are and only the button changes. With an
    // empty state there is nothing to mark and the call does nothing.
    if (const auto *current = data()) {
        ProfileCourseStatisticStateData next = *current;
        next.buttonState = buttonState;
        emitState(std::move(next));
    }
}

void ProfileCourseStatisticCubit::onUpdateTapped()
{
    runDetached(updateCourse(), QStringLiteral("course update check"));
}

QCoro::Task<> ProfileCourseStatisticCubit::updateCourse()
{
    // The loading mark set below doubles as the lock: a second tap during a check finds checking()
    // true and ends here.
    if (!data() || checking())
        co_return;
    // Copied because the state it comes from is replaced by the next line, and because the answer
    // must later be matched with the course it was asked for.
    const CourseId courseId = data()->courseId;
    setButtonState(ProfileUpdateCourseButtonState::loading);
    // The object may be destroyed during the wait. The pointer then turns null, and the services
    // are reached through local references instead of through members.
    QPointer<ProfileCourseStatisticCubit> self(this);
    CoursesRepository &courses = m_courses;
    ProfileNavigation &navigation = m_navigation;
    auto asking = courses.checkCourseUpdates(courseId);
    const CourseCheckUpdateOutcome outcome = co_await std::move(asking);
    // A closed tab, or another course made current meanwhile: the answer is about nothing shown.
    if (!self || self->isClosed() || !self->data() || self->data()->courseId != courseId)
        co_return;
    outcome.fold(
        [&](CourseCheckUpdateError error) {
            switch (error) {
            case CourseCheckUpdateError::noNetwork:
                emit self->messageShown(QStringLiteral("Нет подключения к интернету"));
                break;
            case CourseCheckUpdateError::resourceNotFound:
                // The storage no longer has this course: the application is too old to read what replaced it.
                navigation.showNeedUpdateAppDialog();
                // Detached, so the button does not wait for the removal to finish.
                runDetached(courses.removeCourse(courseId), QStringLiteral("removal of a course the storage lost"));
                break;
            case CourseCheckUpdateError::failure:
                emit self->messageShown(QStringLiteral("Ошибка при обновлении, попробуйте позже"));
                break;
            }
        },
        [&](const CourseCheckUpdateResult &result) {
            if (hasUpdate(result))
                runDetached(navigation.offerCourseUpdate(result), QStringLiteral("course update offer"));
            else
                emit self->messageShown(QStringLiteral("Обновлений нет"));
        });
    // Reached after every outcome for a course still shown, errors included. An offer or removal
    // may still be running by then.
    self->setButtonState(ProfileUpdateCourseButtonState::idle);
}

void ProfileCourseStatisticCubit::close()
{
    // Cancelled before the base closes, so no course info is emitted into a closed holder.
    m_subscription.cancel();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_profile_course_statistic_cubit.cpp"
