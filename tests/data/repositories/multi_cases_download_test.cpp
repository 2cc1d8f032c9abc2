/*
 * Follows clinical cases from the served files through install and update into the database, the
 * cache and the search. The server holds an index file with the version and a data file with the
 * cases and topics; tests replace either and then run an update of the cases alone. Rows change
 * with an install or update, while getMultiCases and the search show what the last preloadCache
 * loaded, so a test must preload before it reads them. An update has to replace the stored cases
 * as a whole or leave them untouched.
 */
#include "courses_repository_fixture.h"

#include "data/web/web_service_errors.h"
#include "fake_server/case_fixtures.h"
#include "fake_server/content_encryption.h"

using namespace tavrimo;
using namespace testing_support;

namespace {

const CourseId kCasesCourse{QStringLiteral("cardiology")};
const QByteArray kCasesDataPath = QByteArray(ContentStore::kCasesRoot) + "cardiology/data.bin";
const QByteArray kCasesIndexPath = QByteArray(ContentStore::kCasesRoot) + "cardiology/index.bin";

QByteArray casesFile(const proto::tasks::TasksInfo &info)
{
    // Serialized protobuf data may contain zero bytes, so the size is passed along; without it the
    // copy would stop at the first one.
    const std::string bytes = info.SerializeAsString();
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

class MultiCasesDownloadTest : public CoursesRepositoryTest {
protected:
    // Serves a new case version whose file holds only the short case.
    void serveNewerCases(int version)
    {
        // The standard file has two cases. Removing one from index 0 leaves the short one, while
        // the topics stay, so after an update storedCases gives 1 case, the new version and 2
        // topics.
        proto::tasks::TasksInfo info = standardCases(version);
        info.mutable_tasks()->DeleteSubrange(0, 1);
        proto::tasks::TaskVersion index;
        index.set_version(version);
        const std::string indexBytes = index.SerializeAsString();
        // Index and data are replaced together, so that the version announced and the version in
        // the file agree.
        content->putEncrypted(kCasesIndexPath, QByteArray(indexBytes.data(), qsizetype(indexBytes.size())));
        content->putEncrypted(kCasesDataPath, casesFile(info));
    }
    Outcome updateCases()
    {
        // Cases only, no practice and no tests: whatever fails or changes comes from the case
        // files.
        return runToEnd(repository.downloadCourseUpdate(catalogueCourse(kCasesCourse.id), true, false, false));
    }
    // The stored case content of the course, as one comparable picture.
    std::tuple<std::int64_t, std::optional<int>, std::int64_t> storedCases()
    {
        // The version is empty when none is stored, so "no cases" can be told from any real
        // version number.
        return {count(QStringLiteral("multi_case_info_table"), kCasesCourse.id),
                await(multiCases.getCurrentMultiCasesVersion(kCasesCourse)),
                count(QStringLiteral("multi_cases_topics_table"), kCasesCourse.id)};
    }
    std::vector<QString> searchedCaseIds(const QString &query)
    {
        std::vector<QString> ids;
        for (const FoundMultiCase &hit : await(search.search(query)))
            ids.push_back(hit.multiCase->id.id);
        return ids;
    }
};

} // namespace

TEST_F(MultiCasesDownloadTest, AnInstalledCourseServesItsCasesAndTopicsAsTheFileOrdersThem)
{
    install(kCasesCourse.id);
    EXPECT_EQ(multiCases.getMultiCases(kCasesCourse), std::nullopt); // nothing cached before a preload
    std::vector<CourseId> updates;
    Subscription listening = multiCases.onMultiCasesUpdate().subscribe([&](CourseId id) { updates.push_back(id); });
    await(multiCases.preloadCache(kCasesCourse));
    // One preload gives exactly one notice, and it names the course that was loaded.
    EXPECT_EQ(updates, std::vector<CourseId>{kCasesCourse});

    const auto cases = multiCases.getMultiCases(kCasesCourse);
    // Two levels to check: the outer value says whether this course is cached, the inner one leads
    // to the list of cases.
    ASSERT_TRUE(cases && *cases);
    ASSERT_EQ((*cases)->size(), 2u);
    const MultiCaseInfo &longCase = (**cases)[0];
    EXPECT_EQ(longCase.id, (MultiCaseId{QStringLiteral("1"), kCasesCourse}));
    EXPECT_EQ(longCase.number, 1);
    EXPECT_EQ(longCase.questions.size(), 14u);
    EXPECT_EQ(longCase.questions[0].id, 1);
    EXPECT_EQ(longCase.questions[0].result, std::nullopt); // "--empty"
    EXPECT_EQ(longCase.questions[13].id, 14);
    // The line break, the indent and the trailing spaces belong to the text. Trimming anywhere on
    // the way from file to cache would fail here.
    EXPECT_EQ(longCase.questions[13].result, QStringLiteral("Итог 14\n  Разбор вопроса 14  "));
    EXPECT_EQ(longCase.questions[13].type, MultiCaseQuestionType::survey);
    EXPECT_TRUE(longCase.description.situation.contains(QStringLiteral("<<<image:table_1>>>")));
    EXPECT_EQ(longCase.description.additionalConditions.size(), 2u);
    EXPECT_EQ(longCase.diagnosis, QStringLiteral("Острый инфаркт миокарда с подъёмом сегмента ST"));
    const MultiCaseInfo &shortCase = (**cases)[1];
    EXPECT_EQ(shortCase.number, 2);
    EXPECT_EQ(shortCase.questions.size(), 1u);
    EXPECT_EQ(shortCase.diagnosis, std::nullopt);
    EXPECT_EQ(shortCase.questions[0].result, QString()); // an empty result is still a result

    const std::vector<MultiCasesTopic> topics = await(multiCases.getMultiCasesTopics(kCasesCourse));
    ASSERT_EQ(topics.size(), 2u);
    EXPECT_EQ(topics[0].id, (MultiCasesTopicId{1, kCasesCourse}));
    EXPECT_EQ(topics[0].subname, QStringLiteral("Острый коронарный синдром"));
    // The ids are kept as the file lists them, with the repeated "1" and with one that matches no
    // case. Whoever shows a topic must cope with both.
    EXPECT_EQ(topics[0].multiCasesIds, (std::vector<QString>{"1", "missing", "2", "1"}));
    EXPECT_EQ(topics[1].subname, std::nullopt);
}

TEST_F(MultiCasesDownloadTest, ACourseIdWithAnUnderscoreKeepsItWholeInEveryCaseId)
{
    // Fetched straight from the server, with no install. This course id contains an underscore
    // itself, and the case ids add another before the number.
    const auto cases = await(multiCases.fetchMultiCases(CourseId{QStringLiteral("therapy_full")}));
    ASSERT_TRUE(cases);
    ASSERT_EQ(cases->cases.size(), 2'000u);
    // Cutting "therapy_full_2000" at its first underscore would give the course "therapy"; the
    // course part must stay whole.
    EXPECT_EQ(cases->cases.back().id, (MultiCaseId{QStringLiteral("therapy_full_2000"), {"therapy_full"}}));
    EXPECT_EQ(cases->cases.back().number, 2'000);
}

TEST_F(MultiCasesDownloadTest, SwitchingToACourseWithoutCasesLeavesNothingOfThePreviousOne)
{
    install(kCasesCourse.id);
    install(QStringLiteral("nursing"));
    await(multiCases.preloadCache(kCasesCourse));
    // Searching works only on preloaded cases; this hit proves that there is something to lose in
    // the next step.
    EXPECT_EQ(searchedCaseIds(QStringLiteral("за грудиной")), std::vector<QString>{"1"});

    // Loading a course without cases must still clear the old one, in the cache and in the search
    // alike. Otherwise a search would offer cases of a course that is no longer open.
    await(multiCases.preloadCache(CourseId{QStringLiteral("nursing")}));
    EXPECT_EQ(multiCases.getMultiCases(kCasesCourse), std::nullopt);
    EXPECT_EQ(multiCases.getMultiCases(CourseId{QStringLiteral("nursing")}), std::nullopt);
    EXPECT_TRUE(searchedCaseIds(QStringLiteral("за грудиной")).empty());
}

TEST_F(MultiCasesDownloadTest, ContentGoneFromTheServerTakesItsTopicsAndLeavesTheCache)
{
    install(kCasesCourse.id);
    await(multiCases.preloadCache(kCasesCourse));
    content->remove(kCasesDataPath);
    // A missing data file means that the course has no cases any more. It is a valid result, so
    // the update succeeds and removes the rows, unlike the unreadable files further down.
    EXPECT_FALSE(updateCases().error);
    // No cases, no version and no topics: a version left behind would claim content that is gone.
    EXPECT_EQ(storedCases(), std::make_tuple(std::int64_t(0), std::optional<int>(), std::int64_t(0)));
    await(multiCases.preloadCache(kCasesCourse)); // as the end of an update does
    EXPECT_EQ(multiCases.getMultiCases(kCasesCourse), std::nullopt);
    EXPECT_TRUE(await(multiCases.getMultiCasesTopics(kCasesCourse)).empty());
}

TEST_F(MultiCasesDownloadTest, ReplacingCasesNeverShowsWatchersAnEmptyCourse)
{
    install(kCasesCourse.id);
    std::vector<int> counts;
    // Records each count the watcher is told, including any that would show only for a moment
    // during the replacement.
    Subscription watching =
        multiCases.watchMultiCasesCount(kCasesCourse).subscribe([&](int n) { counts.push_back(n); });
    EXPECT_EQ(latest(multiCases.watchMultiCasesCount(kCasesCourse)), 2);
    serveNewerCases(2);
    EXPECT_FALSE(updateCases().error);
    EXPECT_EQ(latest(multiCases.watchMultiCasesCount(kCasesCourse)), 1);
    // One case left, version 2, and still two topics, as only the case was taken out of the served
    // file.
    EXPECT_EQ(storedCases(), std::make_tuple(std::int64_t(1), std::optional<int>(2), std::int64_t(2)));
    // A watcher may hear 2 and 1 but no 0. Deleting the old rows and adding the new ones must
    // become visible as one change.
    EXPECT_EQ(std::count(counts.begin(), counts.end(), 0), 0);
}

TEST_F(MultiCasesDownloadTest, ABadCaseFileFailsTheUpdateAndChangesNoRow)
{
    install(kCasesCourse.id);
    // Serves version 2 first, so that the update has something new to store and a wrongly stored
    // version would show.
    serveNewerCases(2);
    const QByteArray good = encryptContent(casesFile(standardCases(2)));
    const struct {
        const char *name;
        std::function<void()> spoil;
    } files[] = {
        {"truncated", [&] { content->put(kCasesDataPath, good.left(good.size() / 2)); }},
        {"wrong key",
         [this] {
             // The content is well formed but encrypted with other values than the application
             // uses.
             content->put(kCasesDataPath,
                          encryptContent(casesFile(standardCases(2)), QByteArray(16, 'w'), QByteArray(16, 'i')));
         }},
        {"garbage", [this] { server.setFault(kCasesDataPath, ServerFault{ServerFault::Kind::Garbage}); }},
        {"server error page",
         [this] { server.setFault(kCasesDataPath, ServerFault{ServerFault::Kind::ServerErrorPage}); }},
    };
    for (const auto &file : files) {
        SCOPED_TRACE(file.name);
        file.spoil();
        EXPECT_TRUE(updateCases().error);
        // Still two cases, version 1 and two topics, the state of the install. Removing the old
        // rows before the new file was read would show here.
        EXPECT_EQ(storedCases(), std::make_tuple(std::int64_t(2), std::optional<int>(1), std::int64_t(2)));
        server.clearFaults();
    }
}

TEST_F(MultiCasesDownloadTest, ACourseIdThatIsNoPlainNameStaysOneEncodedPathSegment)
{
    // Empties the log, so that the loop below sees only the requests of these two calls.
    server.clearRequests();
    // With a plain slash, "../cardiology" would climb out of the case folder and might reach
    // another course's path. Encoded as %2F it remains a single name that the server does not
    // know, hence no version.
    EXPECT_EQ(await(multiCases.fetchActualTasksVersion(CourseId{QStringLiteral("../cardiology")})), std::nullopt);
    EXPECT_ANY_THROW(await(multiCases.fetchMultiCases(CourseId{QStringLiteral("..")})));
    // Each logged request must begin with the encoded name. A request for ".." would not, so that
    // call has to fail before anything is sent.
    for (const auto &request : server.requests())
        EXPECT_TRUE(request.path.startsWith(QByteArray(ContentStore::kCasesRoot) + "..%2Fcardiology/"))
            << request.path.constData();
}
