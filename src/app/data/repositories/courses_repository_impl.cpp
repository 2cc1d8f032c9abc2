/*
 * Installs, updates, checks and removes courses, whose content lies partly in the database and
 * partly in practice files, and answers watched queries on courses_table. Downloads and updates
 * are handed as work to the run register, which gives them a run to report their phases to; both
 * fetch questions and cases first and then write them with the course row in one batch. An update
 * check reads the stored row, compares it with the server in three concurrent checks and turns
 * failures into error values. Installing and updating share the row conversion and the upsert.
 */
#include "data/repositories/courses_repository_impl.h"

#include "common/async/abandoned_wait.h"
#include "common/async/await_all.h"
#include "common/logging/log_categories.h"
#include "data/content/sections_storage.h"
#include "data/db/schema/velmora_database.h"
#include "data/repositories/database_questions_repository.h"
#include "data/repositories/practice_content.h"
#include "data/web/web_service_errors.h"
#include "multicases/data/multi_cases_content.h"

#include <QStringDecoder>
#include <stdexcept>

namespace tavrimo {

namespace {

// Every listener left an update; it stops before its next phase.
class CourseUpdateCancelled : public std::runtime_error {
public:
    CourseUpdateCancelled() : std::runtime_error("Обновление курса отменено") {}
};

// The catalogue no longer lists the course.
class CourseNotInCatalogue : public std::runtime_error {
public:
    CourseNotInCatalogue() : std::runtime_error("Курс не найден в каталоге") {}
};

// The ids of the installed courses; none when one cannot be read (not text, or not UTF-8): which files are
// that course's is then unknown.
std::optional<QSet<CourseId>> installedCourseIds(SqlExecutor &e)
{
    QSet<CourseId> ids;
    bool readable = true;
    // The raw bytes are decoded here, so a broken sequence shows up as an error and not as an id
    // with replacement characters. The typeof comparison gives 1 for text and 0 for a number or a
    // blob. One unreadable or empty id spoils the whole answer, since a partial set would make
    // that course look uninstalled.
    e.select(QStringLiteral("SELECT typeof(id) = 'text', id FROM courses_table"), {}, [&](const SqliteStatement &row) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString id = utf8(row.blobView(1));
        if (row.integer(0) == 0 || utf8.hasError() || id.isEmpty())
            readable = false;
        else
            ids.insert(CourseId{id});
    });
    if (!readable)
        return std::nullopt;
    return ids;
}

// The availability and current flags are not carried over; code that needs them has to keep the
// row.
Course courseOf(const CoursesTableData &row)
{
    return Course(row.id, row.name, row.sectionName, row.fileName, int(row.version), row.generatedDate);
}

// The values fill the row by position. The last three are all bools, so two of them swapped would
// still compile and store the wrong flags.
CoursesTableData rowOf(const Course &course, bool multiCases, bool practice, bool current)
{
    return {course.id(),       course.name(),    course.sectionName(),
            course.fileName(), course.version(), course.generatedDate(),
            multiCases,        practice,         current};
}

// An upsert, never a replace: a delete would cascade to the course's questions and packs.
void writeCourseRow(SqlExecutor &e, const CoursesTableData &row)
{
    // The numbered parameters serve both the insert and the update branch, so each value is bound
    // once. The update overwrites is_current as well: a caller that wants to keep the mark has to
    // pass the stored one.
    e.execute(QStringLiteral("INSERT INTO courses_table (id, name, section_name, file_name, version, generated_date, "
                             "is_multi_cases_available, is_practice_available, is_current) "
                             "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) ON CONFLICT (id) DO UPDATE SET "
                             "name = ?2, section_name = ?3, file_name = ?4, version = ?5, generated_date = ?6, "
                             "is_multi_cases_available = ?7, is_practice_available = ?8, is_current = ?9"),
              {row.id.id, row.name, row.sectionName, row.fileName, row.version, row.generatedDate,
               std::int64_t(row.isMultiCasesAvailable), std::int64_t(row.isPracticeAvailable),
               std::int64_t(row.isCurrent)});
}

// A stoppable phase that nobody listens to any more throws before it is reported, so the work
// behind it does not start. Update passes true; install passes false and runs to its end even when
// every listener has left.
void announce(CourseDownloadRun &run, CourseDownloadingPhase phase, bool stoppable)
{
    if (stoppable && !run.isWanted())
        throw CourseUpdateCancelled();
    run.report(phase);
}

} // namespace

CoursesRepositoryImpl::CoursesRepositoryImpl(DatabaseQuestionsRepository &questions, MultiCasesContent &multiCases,
                                             PracticeContent &practice, CleanupUserData cleanupUserData,
                                             const SectionsStorage &sections, VelmoraDatabase &database,
                                             Breadcrumb breadcrumb)
    : m_questions(questions),
      m_multiCases(multiCases),
      m_practice(practice),
      m_cleanupUserData(std::move(cleanupUserData)),
      m_sections(sections),
      m_database(database),
      m_breadcrumb(std::move(breadcrumb))
{
}

// Gives nullopt for a course that is not installed. The id is captured by value because the query
// runs in the background, apart from this frame.
QCoro::Task<std::optional<CoursesTableData>> CoursesRepositoryImpl::readRow(CourseId courseId)
{
    auto reading = m_database.doInBackground([courseId](SqlExecutor &e) {
        std::optional<CoursesTableData> row;
        e.select(QStringLiteral("SELECT * FROM courses_table WHERE id = ?1"), {courseId.id},
                 [&](const SqliteStatement &r) { row = CoursesTableData::fromRow(r); });
        return row;
    });
    std::optional<CoursesTableData> row = co_await std::move(reading);
    co_return row;
}

QCoro::Task<QList<Course>> CoursesRepositoryImpl::getDownloadedCourses()
{
    auto reading = m_database.doInBackground(
        [](SqlExecutor &e) { return e.selectRows<CoursesTableData>(QStringLiteral("SELECT * FROM courses_table")); });
    const std::vector<CoursesTableData> rows = co_await std::move(reading);
    QList<Course> courses;
    for (const auto &row : rows)
        courses.append(courseOf(row));
    co_return courses;
}

QCoro::Task<std::optional<Course>> CoursesRepositoryImpl::getDownloadedCourseInfo(CourseId courseId)
{
    auto reading = readRow(courseId);
    const std::optional<CoursesTableData> row = co_await std::move(reading);
    std::optional<Course> course;
    if (row)
        course = courseOf(*row);
    co_return course;
}

// switchMap drops the count streams of the previous row whenever the query yields a new one, so
// the counts of a course that is no longer current cannot mix with those of the new one.
Stream<std::optional<DetailedCourseInfo>> CoursesRepositoryImpl::watchCurrentCourseInfo()
{
    using Info = std::optional<DetailedCourseInfo>;
    auto current = m_database.watch([](SqlExecutor &e) {
        std::optional<CoursesTableData> row;
        e.select(QStringLiteral("SELECT * FROM courses_table WHERE is_current = 1 LIMIT 1"), {},
                 [&](const SqliteStatement &r) { row = CoursesTableData::fromRow(r); });
        return row;
    });
    return current.switchMap([this](const std::optional<CoursesTableData> &row) -> Stream<Info> {
        // Without a current course there is nothing to count: the listener gets nullopt at once,
        // and the empty subscription has nothing to cancel.
        if (!row)
            return Stream<Info>([](Stream<Info>::Listener out) {
                out(std::nullopt);
                return Subscription();
            });
        const Course course = courseOf(*row);
        const bool hasCases = row->isMultiCasesAvailable;
        return combineLatest(
            [course, hasCases](const int &questions, const int &cases) -> Info {
                // Runs once both counts have arrived. Where the row says the course has no cases,
                // the count is nullopt and not 0, so "has none" differs from "has an empty set".
                return DetailedCourseInfo{course, questions, hasCases ? std::optional<int>(cases) : std::nullopt};
            },
            m_questions.watchQuestionsCount(course.id()), m_multiCases.watchMultiCasesCount(course.id()));
    });
}

// SQL cannot bind a column name as a parameter, hence the concatenation; the id is bound as usual.
// A course without a row reads as false. Because of distinct, a change elsewhere in the row, such
// as a new version, does not repeat the same flag to listeners.
Stream<bool> CoursesRepositoryImpl::watchFlag(CourseId courseId, QString column)
{
    // The column is one of the program's own names.
    const QString sql = QStringLiteral("SELECT ") + column + QStringLiteral(" FROM courses_table WHERE id = ?1");
    return m_database
        .watch([sql, courseId](SqlExecutor &e) {
            bool flag = false;
            e.select(sql, {courseId.id}, [&](const SqliteStatement &r) { flag = r.integer(0) != 0; });
            return flag;
        })
        .distinct();
}

Stream<bool> CoursesRepositoryImpl::watchIsMultiCasesAvailable(CourseId courseId)
{
    return watchFlag(std::move(courseId), QStringLiteral("is_multi_cases_available"));
}

Stream<bool> CoursesRepositoryImpl::watchIsPracticeAvailable(CourseId courseId)
{
    return watchFlag(std::move(courseId), QStringLiteral("is_practice_available"));
}

// The lambda is not a coroutine itself: install takes the course by value, so its frame owns a
// copy whatever happens to the lambda. If an update of the same course already runs, the stream
// joins that run and this work is not started.
Stream<CourseDownloadEvent> CoursesRepositoryImpl::downloadCourse(Course course)
{
    return m_runs.stream(course.id(),
                         [this, course](std::shared_ptr<CourseDownloadRun> run) { return install(course, run); });
}

Stream<CourseDownloadEvent> CoursesRepositoryImpl::downloadCourseUpdate(Course course, bool updateMultiCases,
                                                                        bool updatePractice, bool updateTests)
{
    // Filled by position, so the order of the fields in Update has to stay cases, practice, tests,
    // as in the parameters.
    const Update parts{updateMultiCases, updatePractice, updateTests};
    return m_runs.stream(course.id(), [this, course, parts](std::shared_ptr<CourseDownloadRun> run) {
        return update(course, parts, run);
    });
}

// Everything is downloaded and decoded first, the practice stored in its own file; the database is
// then written in one transaction, so a failure or a kill on the way installs nothing (a practice file
// without its course is written again by the next download) and no transaction waits on the network.
QCoro::Task<> CoursesRepositoryImpl::install(Course course, std::shared_ptr<CourseDownloadRun> run)
{
    // The phases are announced as not stoppable, so a user who leaves the screen still gets the
    // course installed.
    const CourseId courseId = course.id();
    announce(*run, CourseDownloadingPhase::testsDownloading, false);
    auto versionFetch = m_multiCases.fetchActualTasksVersion(courseId);
    // A version on the server means the course has cases: it decides both whether they are fetched
    // and the availability flag of the row.
    const std::optional<int> remoteVersion = co_await std::move(versionFetch);
    auto practiceCheck = m_practice.hasRemotePractice(courseId);
    const bool remotePractice = co_await std::move(practiceCheck);
    auto questionsFetch = m_questions.fetchQuestions(course);
    QuestionsContent fetchedQuestions = co_await std::move(questionsFetch);
    auto questions = std::make_shared<const QuestionsContent>(std::move(fetchedQuestions));
    // Stays empty when the server has no cases; the batch then removes what an earlier install of
    // the course may have stored.
    auto cases = std::make_shared<std::optional<MultiCases>>();
    if (remoteVersion) {
        announce(*run, CourseDownloadingPhase::multiCasesDownloading, false);
        auto casesFetch = m_multiCases.fetchMultiCases(courseId);
        std::optional<MultiCases> fetched = co_await std::move(casesFetch);
        *cases = std::move(fetched);
    }
    // A practice file that fails to arrive or is damaged fails the download, as any other part does.
    bool practiceStored = false;
    if (remotePractice) {
        announce(*run, CourseDownloadingPhase::practiceDownloading, false);
        auto practiceFetch = m_practice.downloadPracticeData(courseId);
        practiceStored = co_await std::move(practiceFetch);
    }
    // The practice flag follows what the download returned, not what the server announced. The
    // last argument installs the course without making it current.
    const CoursesTableData row = rowOf(course, remoteVersion.has_value(), practiceStored, false);
    m_breadcrumb(QStringLiteral("insertCourse: ") + courseId.toString() + QStringLiteral(", isCurrent: false"),
                 {{QStringLiteral("caller"), QStringLiteral("downloadCourse")}});
    // C++ allows no co_await inside a catch handler, and the clean-up below has to wait for the
    // database and the practice storage. So the exception is kept here and thrown again at the
    // end.
    std::exception_ptr failure;
    try {
        auto storing = m_database.batch([row, questions, cases](SqlExecutor &e) {
            writeCourseRow(e, row);
            storeQuestionsContent(e, row.id, *questions);
            if (*cases)
                MultiCasesContent::saveMultiCases(e, row.id, **cases);
            else
                MultiCasesContent::removeMultiCases(e, row.id);
        });
        co_await std::move(storing);
    } catch (const AbandonedWait &) {
        // An abandoned wait goes straight out: the clean-up below would need further waits.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // The practice file stored for a course that did not install goes at once: on a full disk it
    // holds the room the user is asked to free.
    if (practiceStored) {
        // The course may have been installed before this download. If its row is there, the
        // practice belongs to an installed course and has to stay; only without a row is it
        // cleared.
        auto installed = readRow(courseId);
        const std::optional<CoursesTableData> stored = co_await std::move(installed);
        if (!stored) {
            auto clearing = m_practice.clearPractice(courseId);
            co_await std::move(clearing);
        }
    }
    std::rethrow_exception(failure);
}

// The new content and the row with the new version and flags are stored together at the end,
// so a failed or abandoned update leaves the old course and is offered again.
QCoro::Task<> CoursesRepositoryImpl::update(Course course, Update parts, std::shared_ptr<CourseDownloadRun> run)
{
    // Unlike install, this stops at the next phase once every listener has left. The two server
    // questions are asked whichever parts were chosen, because the row's availability flags are
    // written anew each time.
    const CourseId courseId = course.id();
    auto practiceCheck = m_practice.hasRemotePractice(courseId);
    const bool remotePractice = co_await std::move(practiceCheck);
    auto versionFetch = m_multiCases.fetchActualTasksVersion(courseId);
    const std::optional<int> remoteVersion = co_await std::move(versionFetch);
    // Stays null when the tests are not part of the update, which tells the batch to leave the
    // stored questions alone.
    std::shared_ptr<const QuestionsContent> questions;
    if (parts.tests) {
        announce(*run, CourseDownloadingPhase::testsDownloading, true);
        auto questionsFetch = m_questions.fetchQuestions(course);
        QuestionsContent fetched = co_await std::move(questionsFetch);
        questions = std::make_shared<const QuestionsContent>(std::move(fetched));
    }
    // Holds three cases: a null pointer means the cases were not asked for and stay, a pointer to
    // an empty optional means the server gave none and the stored ones are removed, and a value
    // replaces them.
    std::shared_ptr<const std::optional<MultiCases>> cases;
    if (parts.multiCases) {
        announce(*run, CourseDownloadingPhase::multiCasesDownloading, true);
        auto casesFetch = m_multiCases.fetchMultiCases(courseId);
        std::optional<MultiCases> fetched = co_await std::move(casesFetch);
        cases = std::make_shared<const std::optional<MultiCases>>(std::move(fetched));
    }
    // Announcements check for listeners only before a phase; this catches those who left during
    // the last fetch, while nothing has been written yet.
    if (!run->isWanted())
        throw CourseUpdateCancelled();
    // Read after the downloads and not before: the user may have switched courses while they ran,
    // and the upsert would otherwise write back an outdated current mark.
    auto storedRead = readRow(courseId);
    const std::optional<CoursesTableData> stored = co_await std::move(storedRead);
    // Say the stored version is 4 and the catalogue has 5. With the tests updated the row gets 5;
    // without them it keeps 4, so the next check still finds 5 against 4 and offers the tests.
    CoursesTableData row = rowOf(course, remoteVersion.has_value(), remotePractice, stored && stored->isCurrent);
    // The version tells whether the tests are new: it changes only with them.
    if (!parts.tests && stored)
        row.version = stored->version;
    m_breadcrumb(QStringLiteral("insertCourse: ") + courseId.toString() + QStringLiteral(", isCurrent: ")
                     + (row.isCurrent ? QStringLiteral("true") : QStringLiteral("false")),
                 {{QStringLiteral("caller"), QStringLiteral("downloadCourseUpdate")}});
    // Row and content share one batch, so the new version cannot be stored without the questions
    // it stands for. The row goes first, since questions refer to their course.
    auto storing = m_database.batch([row, questions, cases](SqlExecutor &e) {
        writeCourseRow(e, row);
        if (questions)
            storeQuestionsContent(e, row.id, *questions);
        if (cases && *cases)
            MultiCasesContent::saveMultiCases(e, row.id, **cases);
        else if (cases)
            MultiCasesContent::removeMultiCases(e, row.id);
    });
    co_await std::move(storing);
    if (parts.practice) {
        announce(*run, CourseDownloadingPhase::practiceDownloading, true);
        // The rest of the update is stored already; the practice the course had stays and its update is
        // offered again.
        try {
            auto practiceFetch = m_practice.downloadPracticeData(courseId);
            co_await std::move(practiceFetch);
        } catch (const AbandonedWait &) {
            // An abandoned wait ends the update here, while an ordinary failure of the practice is
            // logged and the update goes on to its last phase.
            throw;
        } catch (const std::exception &error) {
            qCWarning(lcContent).noquote()
                << "The practice of course" << courseId.id << "was not updated:" << error.what();
        }
    }
    // The cleanup compares progress with the content of the course, so it has to follow the batch:
    // run earlier, it would still see the old content.
    announce(*run, CourseDownloadingPhase::updating, true);
    auto cleanup = m_cleanupUserData(courseId);
    co_await std::move(cleanup);
}

// QCoro tasks start when they are created, so the three checks overlap and awaitAll waits for them
// together. Each writes its finding to its own shared slot, which is read after the wait. Failures
// leave as exceptions for checkCourseUpdates to sort.
QCoro::Task<CourseCheckUpdateResult> CoursesRepositoryImpl::checkAgainstServer(CoursesTableData stored)
{
    const CourseId courseId = stored.id;
    auto catalogue = std::make_shared<std::optional<Course>>();
    auto casesChanged = std::make_shared<bool>(false);
    auto practiceChanged = std::make_shared<bool>(false);
    std::vector<QCoro::Task<>> checks;
    // These coroutine lambdas capture nothing and get everything as parameters. A coroutine frame
    // copies its parameters but not the captures, which would die with the temporary lambda at the
    // end of this statement while the check is still suspended.
    checks.push_back([](const SectionsStorage &sections, CourseId id, auto found) -> QCoro::Task<> {
        auto fetching = sections.getSections();
        const QList<Section> all = co_await std::move(fetching);
        for (const Section &section : all)
            for (const Course &course : section.courses())
                if (!*found && course.id() == id)
                    *found = course;
        // The result below dereferences this slot without a test, so a course that was not found
        // has to end the check here. The caller reports it as a general failure.
        if (!*found)
            throw CourseNotInCatalogue();
    }(m_sections, courseId, catalogue));
    // The optionals are compared as they are: none against none is unchanged, none against 3 means
    // new cases, and 3 against none means the server withdrew them, which counts as a change too.
    checks.push_back([](MultiCasesContent &multiCases, CourseId id, auto changed) -> QCoro::Task<> {
        auto storedFetch = multiCases.getCurrentMultiCasesVersion(id);
        const std::optional<int> storedVersion = co_await std::move(storedFetch);
        auto remoteFetch = multiCases.fetchActualTasksVersion(id);
        const std::optional<int> remoteVersion = co_await std::move(remoteFetch);
        *changed = storedVersion != remoteVersion;
    }(m_multiCases, courseId, casesChanged));
    checks.push_back([](PracticeContent &practice, CourseId id, bool flag, auto changed) -> QCoro::Task<> {
        auto checking = practice.hasPracticeUpdates(id, flag);
        *changed = co_await std::move(checking);
    }(m_practice, courseId, stored.isPracticeAvailable, practiceChanged));
    auto all = awaitAll(std::move(checks));
    co_await std::move(all);
    // Any difference in version counts, not just a higher one: a stored 7 against a catalogue 6 is
    // reported as an update.
    CourseCheckUpdateResult result{**catalogue, (*catalogue)->version() != stored.version, *casesChanged,
                                   *practiceChanged};
    co_return result;
}

// Callers get failures as values, with the exception of an abandoned wait, which is passed on.
// When the try block is left normally or through a handler that sets a value, exactly one of error
// and result is filled.
QCoro::Task<CourseCheckUpdateOutcome> CoursesRepositoryImpl::checkCourseUpdates(CourseId courseId)
{
    std::optional<CourseCheckUpdateError> error;
    std::optional<CourseCheckUpdateResult> result;
    try {
        auto reading = readRow(courseId);
        const std::optional<CoursesTableData> stored = co_await std::move(reading);
        // A course that is not installed has nothing to compare with, so this ends without asking
        // the server.
        if (!stored) {
            error = CourseCheckUpdateError::failure;
        } else {
            auto checking = checkAgainstServer(*stored);
            result = co_await std::move(checking);
        }
    } catch (const NoInternetConnectionException &) {
        error = CourseCheckUpdateError::noNetwork;
    } catch (const ResourceNotFoundException &) {
        // The specific handlers have to stand before the catch-all, which would otherwise turn
        // them all into a general failure.
        error = CourseCheckUpdateError::resourceNotFound;
    } catch (const AbandonedWait &) {
        throw;
    } catch (...) {
        error = CourseCheckUpdateError::failure;
    }
    // An empty error means checkAgainstServer returned, so the result can be dereferenced.
    CourseCheckUpdateOutcome outcome =
        error ? CourseCheckUpdateOutcome::failure(*error) : CourseCheckUpdateOutcome::success(*result);
    co_return outcome;
}

// The practice goes first: if clearing it fails, the row is still there, and the course stays
// listed and can be removed again.
QCoro::Task<> CoursesRepositoryImpl::removeCourse(CourseId courseId)
{
    auto clearing = m_practice.clearPractice(courseId);
    co_await std::move(clearing);
    // The questions, packs and topics go with the row; the clinical cases are removed with it.
    auto removing = m_database.batch([courseId](SqlExecutor &e) {
        MultiCasesContent::removeMultiCases(e, courseId);
        e.execute(QStringLiteral("DELETE FROM courses_table WHERE id = ?1"), {courseId.id});
    });
    co_await std::move(removing);
}

// A download stores its practice file before it writes the course row, so the installed ids alone
// would make that file look like a leftover. The ids of the running downloads are passed along for
// this reason.
QCoro::Task<> CoursesRepositoryImpl::removeLeftovers()
{
    auto reading = m_database.doInBackground(installedCourseIds);
    const std::optional<QSet<CourseId>> installed = co_await std::move(reading);
    if (!installed)
        qCWarning(lcContent) << "An installed course's id cannot be read: every course's practice stays";
    // At once on the read: a download that commits meanwhile is still running here, and keeps its files.
    m_practice.removeLeftovers(installed, m_runs.running());
}

// Both loads start when their tasks are created and run side by side; this returns when awaitAll
// has seen both through.
QCoro::Task<> CoursesRepositoryImpl::preloadCache(CourseId courseId)
{
    std::vector<QCoro::Task<>> loads;
    loads.push_back(m_questions.loadToCache(courseId));
    loads.push_back(preloadPracticeCache(courseId));
    auto all = awaitAll(std::move(loads));
    co_await std::move(all);
}

// Hands on the task without being a coroutine, so no second frame is made.
QCoro::Task<> CoursesRepositoryImpl::preloadPracticeCache(CourseId courseId)
{
    return m_practice.preloadCache(std::move(courseId));
}

// In contrast to preloadCache, this reads nothing when the questions of the course are already
// cached and no load is running, and it leaves the practice alone.
QCoro::Task<> CoursesRepositoryImpl::ensureQuestionCache(CourseId courseId)
{
    return m_questions.ensureCached(std::move(courseId));
}

QCoro::Task<> CoursesRepositoryImpl::preloadCases(CourseId courseId)
{
    auto loading = m_multiCases.preloadCache(courseId);
    co_await std::move(loading);
}

} // namespace tavrimo
