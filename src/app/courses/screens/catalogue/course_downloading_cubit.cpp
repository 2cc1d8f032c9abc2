/*
 * Follows the event stream of a course download or update and turns it into page state. The base
 * class subscribes, shows each phase and passes the final event to finish, which the two
 * subclasses define. A download opens the course on success and can be retried after a failure; an
 * update reloads the course caches and closes the page on success. Closing cancels the
 * subscription, after which events change nothing.
 */
#include "courses/screens/catalogue/course_downloading_cubit.h"

#include "common/async/run_detached.h"
#include "courses/screens/catalogue/courses_navigation.h"

namespace tavrimo {

namespace {

// Picks the phase to show before the first event arrives, in the order tests, multi-cases,
// practice. With only the last two flags set it gives multiCasesDownloading; with none set it
// gives updating.
CourseDownloadingPhase firstUpdatePhase(bool updateTests, bool updateMultiCases, bool updatePractice)
{
    if (updateTests)
        return CourseDownloadingPhase::testsDownloading;
    if (updateMultiCases)
        return CourseDownloadingPhase::multiCasesDownloading;
    if (updatePractice)
        return CourseDownloadingPhase::practiceDownloading;
    return CourseDownloadingPhase::updating;
}

} // namespace

CourseDownloadingBaseCubit::CourseDownloadingBaseCubit(CourseDownloadingState initial, ClosePage closePage,
                                                       QObject *parent)
    : StateHolder(std::move(initial), parent),
      m_closePage(std::move(closePage))
{
}

QString CourseDownloadingBaseCubit::heading() const
{
    // A failed update of course X reads: Специальность "X" не обновлена. While it is running the
    // heading is: Обновляем специальность "X".
    const bool downloading = state().type == CourseDownloadingType::downloading;
    const QString course = u'"' + state().courseName + u'"';
    // After a failure the heading says what happened; the error under it says why.
    if (failed())
        return QStringLiteral("Специальность ") + course
            + (downloading ? QStringLiteral(" не загружена") : QStringLiteral(" не обновлена"));
    return (downloading ? QStringLiteral("Загружаем") : QStringLiteral("Обновляем")) + QStringLiteral(" специальность ")
        + course;
}

QString CourseDownloadingBaseCubit::phaseText() const
{
    const bool downloading = state().type == CourseDownloadingType::downloading;
    switch (state().phase) {
    case CourseDownloadingPhase::testsDownloading:
        return downloading ? QStringLiteral("Загружаем тесты...") : QStringLiteral("Обновляем тесты...");
    case CourseDownloadingPhase::multiCasesDownloading:
        return downloading ? QStringLiteral("Загружаем задачи...") : QStringLiteral("Обновляем задачи...");
    case CourseDownloadingPhase::practiceDownloading:
        return downloading ? QStringLiteral("Загружаем станции...") : QStringLiteral("Обновляем станции...");
    case CourseDownloadingPhase::updating:
        // The updating phase leaves the switch for the saving text below, which is the same for
        // downloads and updates. With no default label, the compiler can warn about a phase that
        // is not handled.
        break;
    }
    return QStringLiteral("Сохранение данных...");
}

void CourseDownloadingBaseCubit::onStopLoading()
{
    // The call is virtual, so stopping an update also reloads its caches. Closing comes first, so
    // that no event can act on the holder while the page is leaving.
    close();
    closePage();
}

void CourseDownloadingBaseCubit::close()
{
    m_subscription.cancel();
    StateHolderBase::close();
}

void CourseDownloadingBaseCubit::follow(Stream<CourseDownloadEvent> events)
{
    // Assigning replaces the subscription of an earlier attempt, which is what a retry relies on.
    m_subscription = events.subscribe([this](const CourseDownloadEvent &event) {
        // Guards against an event that is still delivered after close().
        if (isClosed())
            return;
        if (const auto *phase = std::get_if<CourseDownloadingPhase>(&event)) {
            // Copying the current state keeps the course name and type; only the phase changes.
            CourseDownloadingState next = state();
            next.phase = *phase;
            emitState(next);
            return;
        }
        // Whatever is not a phase ends the work, and the subclass decides what follows.
        finish(event);
    });
}

void CourseDownloadingBaseCubit::showFailure(const CourseDownloadFailed &failed)
{
    // The last phase stays in the state; setting failure is what switches failed(), and with it
    // the heading, to the error.
    CourseDownloadingState next = state();
    next.failure = downloadFailureOf(failed.error);
    emitState(next);
}

void CourseDownloadingBaseCubit::closePage()
{
    // The callback may be empty, and calling an empty std::function throws.
    if (m_closePage)
        m_closePage();
}

// The base class is initialised before the members, so course.name() is read before course is
// moved into m_course.
CourseDownloadingCubit::CourseDownloadingCubit(Course course, CoursesRepository &courses, CoursesNavigation &navigation,
                                               ClosePage closePage, QObject *parent)
    : CourseDownloadingBaseCubit(
        {course.name(), CourseDownloadingType::downloading, CourseDownloadingPhase::testsDownloading},
        std::move(closePage), parent),
      m_course(std::move(course)),
      m_courses(courses),
      m_navigation(navigation)
{
    // Started here and not in the base constructor, because finish is pure virtual there and
    // m_course would not exist yet.
    start();
}

QString CourseDownloadingCubit::failureText() const
{
    // With no failure set, this falls back to the general text at the end.
    switch (state().failure.value_or(DownloadFailure::other)) {
    case DownloadFailure::connection:
        return QStringLiteral(
            "Не удалось загрузить специальность. Проверьте подключение к интернету и попробуйте снова.");
    case DownloadFailure::server:
        return QStringLiteral("Не удалось загрузить специальность: ошибка сервера. Попробуйте позже.");
    case DownloadFailure::notFound:
        return QStringLiteral("Не удалось загрузить специальность: файл не найден на сервере. Попробуйте позже.");
    case DownloadFailure::damagedFile:
        return QStringLiteral("Файл специальности повреждён. Попробуйте позже.");
    case DownloadFailure::diskFull:
        return QStringLiteral(
            "Недостаточно места на диске: специальность не загружена. Освободите место и попробуйте снова.");
    case DownloadFailure::other:
        break;
    }
    return QStringLiteral("Не удалось загрузить специальность. Попробуйте снова.");
}

void CourseDownloadingCubit::retry()
{
    // The state emitted below clears the failure, so a second tap returns here instead of starting
    // another attempt.
    if (!failed() || isClosed())
        return;
    // Emitted before start(), so that an event arriving during the subscription is not overwritten
    // by this reset. The failure is left out and so becomes empty.
    emitState({m_course.name(), CourseDownloadingType::downloading, CourseDownloadingPhase::testsDownloading});
    start();
}

void CourseDownloadingCubit::start()
{
    // The repository joins a download of the same course that is still running.
    follow(m_courses.downloadCourse(m_course));
}

void CourseDownloadingCubit::finish(const CourseDownloadEvent &event)
{
    // A failure keeps the page open with its error; any other final event counts as a finished
    // download.
    if (const auto *failed = std::get_if<CourseDownloadFailed>(&event)) {
        showFailure(*failed);
        return;
    }
    // Opening the course replaces the whole route stack, this page with it.
    runDetached(m_navigation.openCourse(m_course.id()), QStringLiteral("open downloaded course"));
}

// As with the download, the name is read for the base class before course is moved into its
// member.
CourseUpdatingCubit::CourseUpdatingCubit(Course course, CoursesRepository &courses, bool updateTests,
                                         bool updateMultiCases, bool updatePractice, ClosePage closePage,
                                         QObject *parent)
    : CourseDownloadingBaseCubit({course.name(), CourseDownloadingType::updating,
                                  firstUpdatePhase(updateTests, updateMultiCases, updatePractice)},
                                 std::move(closePage), parent),
      m_course(std::move(course)),
      m_courses(courses)
{
    // The flags are passed in a different order than this constructor takes them: tests go last.
    // All three are bool, so the compiler would not notice a swap.
    follow(m_courses.downloadCourseUpdate(m_course, updateMultiCases, updatePractice, updateTests));
}

QString CourseUpdatingCubit::failureText() const
{
    // Only a full disk has a text of its own, as the user can act on it; other causes share the
    // text below.
    if (state().failure == DownloadFailure::diskFull)
        return QStringLiteral("Недостаточно места на диске: специальность не обновлена. Сохранена прежняя версия, "
                              "обновление будет предложено снова.");
    return QStringLiteral(
        "Не удалось обновить специальность. Сохранена прежняя версия, обновление будет предложено снова.");
}

void CourseUpdatingCubit::close()
{
    // A cancelled update may have stored some parts already.
    reloadCaches();
    CourseDownloadingBaseCubit::close();
}

void CourseUpdatingCubit::finish(const CourseDownloadEvent &event)
{
    // Done before the result is examined, because a failed update may also have stored some parts.
    reloadCaches();
    if (const auto *failed = std::get_if<CourseDownloadFailed>(&event)) {
        showFailure(*failed);
        return;
    }
    closePage();
}

void CourseUpdatingCubit::reloadCaches()
{
    // Finishing and closing both lead here. After a success finish reloads first, and the close()
    // that follows finds the flag set and does not load everything again.
    if (m_cachesReloaded)
        return;
    m_cachesReloaded = true;
    // Every cache of the course: a tab that reads one left out would keep showing the old content.
    runDetached(m_courses.preloadCache(m_course.id()), QStringLiteral("reload course caches"));
    runDetached(m_courses.preloadCases(m_course.id()), QStringLiteral("reload the clinical cases"));
}

} // namespace tavrimo

#include "moc_course_downloading_cubit.cpp"
