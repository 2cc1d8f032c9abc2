#pragma once

#include "common/reactive/stream.h"
#include "common/result.h"
#include "domain/entities/course.h"
#include "domain/entities/course_check_update.h"
#include "domain/entities/course_download_event.h"
#include "domain/entities/detailed_course_info.h"

#include <QCoroTask>
#include <QList>
#include <optional>

namespace tavrimo {

using CourseCheckUpdateOutcome = Result<CourseCheckUpdateResult, CourseCheckUpdateError>;

// The installed courses, and the operations that install, update, check or remove one as a whole.
class CoursesRepository {
public:
    virtual ~CoursesRepository() = default;

    virtual QCoro::Task<QList<Course>> getDownloadedCourses() = 0;
    // Absent when the course is not installed.
    virtual QCoro::Task<std::optional<Course>> getDownloadedCourseInfo(CourseId courseId) = 0;
    // The current course with its counts; absent when no course is current. Follows only the
    // latest current course.
    virtual Stream<std::optional<DetailedCourseInfo>> watchCurrentCourseInfo() = 0;
    // False without a row; repeats suppressed.
    virtual Stream<bool> watchIsMultiCasesAvailable(CourseId courseId) = 0;
    virtual Stream<bool> watchIsPracticeAvailable(CourseId courseId) = 0;

    // First installation of a catalogue course; starts when first listened to. Everything is
    // downloaded before anything is stored, and stored in one transaction: a failure stores
    // nothing. The course is not made current. A call for a course whose download runs joins it.
    virtual Stream<CourseDownloadEvent> downloadCourse(Course course) = 0;
    // Update of an installed course with the catalogue's description; starts when first listened
    // to. Content kinds are stored one by one; the new version is written with the tests, so a
    // failed or cancelled update is offered again. Once every listener has left, the update stops
    // at its next phase.
    virtual Stream<CourseDownloadEvent> downloadCourseUpdate(Course course, bool updateMultiCases, bool updatePractice,
                                                             bool updateTests) = 0;
    // Never fails as a call: every problem is a failure value.
    virtual QCoro::Task<CourseCheckUpdateOutcome> checkCourseUpdates(CourseId courseId) = 0;
    // Removes the course and its content; its user progress stays.
    virtual QCoro::Task<> removeCourse(CourseId courseId) = 0;
    // Removes what courses that are not installed left on disk, as an install the process did not live to
    // finish does; courses downloading keep theirs.
    virtual QCoro::Task<> removeLeftovers() = 0;
    // Completes once the question and practice caches hold the course.
    virtual QCoro::Task<> preloadCache(CourseId courseId) = 0;
    // Its parts, for a start that shows a restored quiz before the caches are in: each loads its cache
    // unless it holds the course already, and a call while that load runs waits for it.
    virtual QCoro::Task<> preloadPracticeCache(CourseId courseId) = 0;
    virtual QCoro::Task<> ensureQuestionCache(CourseId courseId) = 0;
    // Fills the clinical-case cache, its repository announcing the change. Only the case search needs
    // it, and it holds the database for a while: callers start it once their first screen is made.
    virtual QCoro::Task<> preloadCases(CourseId courseId) = 0;
};

} // namespace tavrimo
