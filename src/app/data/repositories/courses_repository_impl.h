/*
 * Declares the repository that joins the stores of a course's content, questions, cases and
 * practice, behind one interface. One-off requests are coroutines, lasting views are streams, and
 * downloads and updates are streams of events fed by a private coroutine that the run register
 * starts. Their work uses the repository's members across many suspensions, so the object has to
 * outlive any run it has started.
 */
#pragma once

#include "data/db/schema/content_rows.h"
#include "data/repositories/course_download_runs.h"
#include "domain/repositories/courses_repository.h"

#include <QVariantMap>
#include <functional>

namespace tavrimo {

class DatabaseQuestionsRepository;
class MultiCasesContent;
class PracticeContent;
class SectionsStorage;
class VelmoraDatabase;

class CoursesRepositoryImpl final : public CoursesRepository {
public:
    // Removes the progress the new content of a course no longer has (after an update).
    using CleanupUserData = std::function<QCoro::Task<>(CourseId)>;
    // Leaves a crash-report breadcrumb: message and data.
    using Breadcrumb = std::function<void(QString, QVariantMap)>;

    // The referenced objects are not owned and have to outlive the repository; the two callbacks
    // are moved in and kept.
    CoursesRepositoryImpl(DatabaseQuestionsRepository &questions, MultiCasesContent &multiCases,
                          PracticeContent &practice, CleanupUserData cleanupUserData, const SectionsStorage &sections,
                          VelmoraDatabase &database, Breadcrumb breadcrumb);

    QCoro::Task<QList<Course>> getDownloadedCourses() override;
    QCoro::Task<std::optional<Course>> getDownloadedCourseInfo(CourseId courseId) override;
    Stream<std::optional<DetailedCourseInfo>> watchCurrentCourseInfo() override;
    Stream<bool> watchIsMultiCasesAvailable(CourseId courseId) override;
    Stream<bool> watchIsPracticeAvailable(CourseId courseId) override;
    Stream<CourseDownloadEvent> downloadCourse(Course course) override;
    Stream<CourseDownloadEvent> downloadCourseUpdate(Course course, bool updateMultiCases, bool updatePractice,
                                                     bool updateTests) override;
    QCoro::Task<CourseCheckUpdateOutcome> checkCourseUpdates(CourseId courseId) override;
    QCoro::Task<> removeCourse(CourseId courseId) override;
    QCoro::Task<> removeLeftovers() override;
    QCoro::Task<> preloadCache(CourseId courseId) override;
    QCoro::Task<> preloadPracticeCache(CourseId courseId) override;
    QCoro::Task<> ensureQuestionCache(CourseId courseId) override;
    QCoro::Task<> preloadCases(CourseId courseId) override;

private:
    // The parts of a course an update should fetch. It is filled by position from the arguments of
    // downloadCourseUpdate, so a new or moved field has to be matched there.
    struct Update {
        bool multiCases = false;
        bool practice = false;
        bool tests = false;
    };

    QCoro::Task<> install(Course course, std::shared_ptr<CourseDownloadRun> run);
    QCoro::Task<> update(Course course, Update parts, std::shared_ptr<CourseDownloadRun> run);
    // Takes the stored row by value, since its frame outlives the caller's expression, and reports
    // trouble by throwing; checkCourseUpdates turns that into an outcome.
    QCoro::Task<CourseCheckUpdateResult> checkAgainstServer(CoursesTableData stored);
    QCoro::Task<std::optional<CoursesTableData>> readRow(CourseId courseId);
    // The column name becomes part of the SQL text, so pass fixed names here and no outside input.
    Stream<bool> watchFlag(CourseId courseId, QString column);

    DatabaseQuestionsRepository &m_questions;
    MultiCasesContent &m_multiCases;
    PracticeContent &m_practice;
    CleanupUserData m_cleanupUserData;
    const SectionsStorage &m_sections;
    VelmoraDatabase &m_database;
    Breadcrumb m_breadcrumb;
    // Shared by downloadCourse and downloadCourseUpdate, so the limit of one run per course covers
    // both together. removeLeftovers also asks it which courses to spare.
    CourseDownloadRuns m_runs;
};

} // namespace tavrimo
