/*
 * Stands in for the courses repository and the navigation in the screen tests. Tests set the
 * public fields to decide what the fakes answer, and read others to learn what was asked of them.
 * Downloads and updates have no progress of their own: they hand out streams of one shared
 * subject, and a test adds the events itself. Repository members the screens do not need either
 * finish with nothing done or throw logic_error.
 */
#pragma once

#include "common/reactive/event_subject.h"
#include "courses/screens/catalogue/courses_navigation.h"
#include "data/db/sqlite/database_error.h"
#include "domain/repositories/courses_repository.h"

#include <QStringList>
#include <memory>
#include <stdexcept>

namespace tavrimo::testing {

// Derives the file name from the id, so "c" becomes "c.bin". Tests that name no section share the
// default one.
inline Course course(const QString &id, const QString &name, const QString &section = QStringLiteral("Раздел"))
{
    return Course(CourseId{id}, name, section, id + QStringLiteral(".bin"), 1, 0);
}

// Installed courses as the test sets them; downloads and updates are streams the test drives.
class FakeCoursesRepository : public CoursesRepository {
public:
    QList<Course> downloaded;
    bool failsToRead = false;
    int downloadsStarted = 0;
    QList<bool> updateFlags; // tests, multi-cases, practice of the last update
    QStringList preloaded;
    QStringList casesPreloaded;
    // One subject serves all downloads and updates, so an event added by a test also reaches a
    // download that was started again by a retry.
    std::shared_ptr<EventSubject<CourseDownloadEvent>> events = std::make_shared<EventSubject<CourseDownloadEvent>>();

    QCoro::Task<QList<Course>> getDownloadedCourses() override
    {
        // The co_return below makes this a coroutine, so the exception is stored in the task and
        // surfaces when the task is awaited, as a failed read would.
        if (failsToRead)
            throw DatabaseError(QStringLiteral("Файл базы данных повреждён: 2 из 9 страниц не читаются"));
        co_return QList<Course>(downloaded);
    }
    QCoro::Task<std::optional<Course>> getDownloadedCourseInfo(CourseId) override { co_return std::nullopt; }
    Stream<std::optional<DetailedCourseInfo>> watchCurrentCourseInfo() override
    {
        return unused<std::optional<DetailedCourseInfo>>();
    }
    Stream<bool> watchIsMultiCasesAvailable(CourseId) override { return unused<bool>(); }
    Stream<bool> watchIsPracticeAvailable(CourseId) override { return unused<bool>(); }
    Stream<CourseDownloadEvent> downloadCourse(Course) override
    {
        // Counts requests for a stream, whether or not anyone subscribes to it.
        ++downloadsStarted;
        return events->stream();
    }
    Stream<CourseDownloadEvent> downloadCourseUpdate(Course, bool updateMultiCases, bool updatePractice,
                                                     bool updateTests) override
    {
        // Stored in the order tests, multi-cases, practice, which differs from the parameter order
        // above.
        updateFlags = {updateTests, updateMultiCases, updatePractice};
        return events->stream();
    }
    QCoro::Task<CourseCheckUpdateOutcome> checkCourseUpdates(CourseId) override
    {
        throw std::logic_error("not used by the course screens");
    }
    QCoro::Task<> removeCourse(CourseId) override { co_return; }
    QCoro::Task<> removeLeftovers() override { co_return; }
    QCoro::Task<> preloadCache(CourseId courseId) override
    {
        // Appends without removing duplicates, so a cache reloaded twice shows up as two entries.
        preloaded.append(courseId.id);
        co_return;
    }
    QCoro::Task<> preloadPracticeCache(CourseId) override { co_return; }
    QCoro::Task<> ensureQuestionCache(CourseId) override { co_return; }
    QCoro::Task<> preloadCases(CourseId courseId) override
    {
        casesPreloaded.append(courseId.id);
        co_return;
    }

private:
    template <typename T>
    static Stream<T> unused()
    {
        // Asking for such a stream is harmless; the exception is thrown only when something
        // subscribes to it.
        return Stream<T>([](auto) -> Subscription { throw std::logic_error("not used by the course screens"); });
    }
};

// Records where the screens asked to go.
class FakeCoursesNavigation : public CoursesNavigation {
public:
    QStringList calls;
    // What opening an installed course throws, when set.
    std::exception_ptr openFailure;
    // The answer to the question about a damaged course.
    std::optional<DamagedCourseChoice> damagedChoice;

    void showNeedUpdateAppDialog() override { calls.append(QStringLiteral("needUpdate")); }
    void openSectionPage(const Section &section, bool isOddSection) override
    {
        calls.append(QStringLiteral("section %1 %2").arg(section.name(), isOddSection ? "odd" : "even"));
    }
    void openCourseLoadingPage(const Course &course) override
    {
        calls.append(QStringLiteral("download ") + course.id().id);
    }
    QCoro::Task<> openCourse(CourseId courseId) override
    {
        // Recorded before the failure is thrown, so an opening that fails still appears among the
        // calls.
        calls.append(QStringLiteral("open ") + courseId.id);
        if (openFailure)
            std::rethrow_exception(openFailure);
        co_return;
    }
    QCoro::Task<std::optional<DamagedCourseChoice>> askAboutDamagedCourse(const Course &course) override
    {
        calls.append(QStringLiteral("damaged ") + course.id().id);
        // Unless a test sets a choice this is nullopt, meaning the question was left without an
        // answer.
        co_return damagedChoice;
    }
    QCoro::Task<> removeCourse(CourseId courseId) override
    {
        calls.append(QStringLiteral("remove ") + courseId.id);
        co_return;
    }
};

} // namespace tavrimo::testing
