/*
 * Drives a CoursesRepositoryImpl against a fake content server and a test database, and turns its
 * event streams into plain values that a test can compare. A test takes a course from the served
 * catalogue, hands it to the repository, and either runs the download to its end with runToEnd or
 * leaves it halfway with startWithLatePractice. Row counts, single columns, the practice folder,
 * the cleaned-up ids and the breadcrumbs then show what the download left behind. Both ways need
 * the Qt event loop, because the download goes on only while events are processed.
 */
#pragma once

#include "repository_fixture.h"

#include "data/content/sections_storage.h"
#include "data/repositories/courses_repository_impl.h"
#include "data/repositories/database_questions_repository.h"
#include "fake_server/content_server_test.h"
#include "fake_server/content_store.h"
#include "multicases/data/multi_cases_repository.h"
#include "multicases/data/multi_cases_search_service.h"
#include "practice/practice_data_repository_impl.h"
#include "practice/practice_file_storage_impl.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace testing_support {

using namespace tavrimo;
using Phase = CourseDownloadingPhase;

inline const QByteArray kCoursesPracticeKey(64, 'k');

// The phases a download reported, and how it ended.
struct Outcome {
    // In order of arrival, with nothing merged: a phase reported twice stands here twice.
    QList<Phase> phases;
    // Null unless a CourseDownloadFailed event came, so a test can use it as a yes or no.
    std::exception_ptr error;
    bool finished = false;
};

// Subscribes, then spins a local event loop until a final event arrives. Success and failure both
// end it; only the error field tells them apart.
inline Outcome runToEnd(const Stream<CourseDownloadEvent> &stream)
{
    Outcome outcome;
    QEventLoop loop;
    Subscription subscription = stream.subscribe([&](const CourseDownloadEvent &event) {
        if (const auto *phase = std::get_if<Phase>(&event))
            outcome.phases.append(*phase);
        else if (const auto *failed = std::get_if<CourseDownloadFailed>(&event))
            outcome.error = failed->error;
        if (isFinal(event)) {
            outcome.finished = true;
            loop.quit();
        }
    });
    // A stream that never ends would hang the whole test run. After 30 s the loop is left, the
    // expectation below fails, and the phases heard so far are still returned.
    QTimer::singleShot(30'000, &loop, &QEventLoop::quit);
    // A final event may be delivered within subscribe itself. The quit it asked for came before
    // exec and has no effect, so entering the loop then would wait out the full 30 s.
    if (!outcome.finished)
        loop.exec();
    EXPECT_TRUE(outcome.finished);
    return outcome;
}

template <typename E>
bool failedWith(const Outcome &outcome)
{
    // An exception_ptr does not show its type, so it is thrown again and caught. A class derived
    // from E matches too, a null error gives false, and so does an exception of another type.
    try {
        if (outcome.error)
            std::rethrow_exception(outcome.error);
    } catch (const E &) {
        return true;
    } catch (...) {
    }
    return false;
}

class CoursesRepositoryTest : public ContentServerTest {
protected:
    // Asks for the sections on each call. An unknown id throws, which fails the test at once
    // instead of going on with an empty course.
    Course catalogueCourse(const QString &id)
    {
        for (const Section &section : await(sections.getSections()))
            for (const Course &course : section.courses())
                if (course.id().id == id)
                    return course;
        throw std::runtime_error("no such course");
    }
    // The id stays, so the repository sees another version of the same course and not a second
    // course.
    Course withFile(const Course &course, int version, const QString &fileName)
    {
        return Course(course.id(), course.name(), course.sectionName(), fileName, version, course.generatedDate());
    }
    std::int64_t count(const QString &table, const QString &courseId)
    {
        // SQL can bind values but not table names, so the name is joined into the text and only
        // the id is bound.
        return db.count(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE course_id = ?1"),
                        {courseId});
    }
    std::int64_t courseColumn(const QString &column, const QString &courseId)
    {
        return db.count(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM courses_table WHERE id = ?1"),
                        {courseId});
    }
    // A failed ASSERT leaves this function only; the calling test goes on.
    void install(const QString &id) { ASSERT_FALSE(runToEnd(repository.downloadCourse(catalogueCourse(id))).error); }

    // A download followed as it runs.
    struct Followed {
        QList<Phase> phases;
        bool finished = false;
        // Declared last so that it is destroyed first: its callback writes to the two fields
        // above.
        Subscription subscription;
    };
    // Starts cardiology's first download with its practice file 3 s late; true once it is at its practice.
    [[nodiscard]] bool startWithLatePractice(Followed &download)
    {
        // Set before the download starts, so that the practice request surely meets the delay and
        // the test gets a window of about 3 s.
        server.setFault(QByteArray(ContentStore::kPracticeRoot) + "cardiology/data.bin",
                        ServerFault::slow(std::chrono::seconds(3)));
        download.subscription = repository.downloadCourse(catalogueCourse(QStringLiteral("cardiology")))
                                    .subscribe([&download](const CourseDownloadEvent &event) {
                                        if (const auto *phase = std::get_if<Phase>(&event))
                                            download.phases.append(*phase);
                                        download.finished = download.finished || isFinal(event);
                                    });
        return QTest::qWaitFor([&] { return download.phases.contains(Phase::practiceDownloading); }, 20'000);
    }

    // Members are built from top to bottom and destroyed in reverse. The repository is given the
    // objects above it, so it must stay last: built after them and gone before them.
    RepositoryDatabase db;
    QTemporaryDir practiceDir;
    PracticeFileStorageImpl practiceFiles{practiceDir.path(), kCoursesPracticeKey};
    SectionsStorage sections{webService};
    DatabaseQuestionsRepository questions{webService, db.database, settings.velmoraUrl()};
    SearchMultiCasesService search;
    MultiCasesRepository multiCases{webService, db.database, search};
    PracticeDataRepositoryImpl practice{webService, practiceFiles};
    QList<CourseId> cleanedUp;
    QStringList breadcrumbs;
    CoursesRepositoryImpl repository{questions,
                                     multiCases,
                                     practice,
                                     [this](CourseId id) -> QCoro::Task<> {
                                         cleanedUp.append(id);
                                         co_return;
                                     },
                                     sections,
                                     db.database,
                                     [this](QString message, QVariantMap) { breadcrumbs.append(message); }};
};

} // namespace testing_support
