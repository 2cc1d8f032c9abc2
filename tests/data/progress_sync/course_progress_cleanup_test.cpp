/*
 * Tests the removal of progress on content that a stored course no longer holds, both on the
 * device alone and through the server. One computed set of ids drives both paths: the local one
 * deletes the matching rows, while the synced one first sends the pending changes, then posts the
 * ids and replaces the local tables by the snapshot in the reply. The same computation serves as
 * the check afterwards, since an empty set means the cleanup took place and an unchanged set means
 * it left the rows alone. Replies have to be set on the backend before the cleanup runs, and the
 * recorded requests then show how far it got.
 */
#include "data/db/schema/multi_case_rows.h"
#include "data/db/schema/progress_rows.h"
#include "data/repositories/local_course_progress_cleanup_interactor.h"
#include "data/repositories/stored_course_progress_keys.h"
#include "data/user/repositories/user_settings_repository_impl.h"
#include "domain/progress_sync/cleanup_user_data_interactor.h"
#include "domain/progress_sync/sync_course_progress_cleanup_interactor.h"
#include "server_api_fixture.h"
#include "support/case_name.h"
#include "support/fake_crash_reporter.h"
#include "sync_device.h"

#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using namespace testing_support;

const CourseId kCleanedCourse{QStringLiteral("cardio")};
const CourseId kOther{QStringLiteral("neuro")};
const QByteArray kCleanupSyncPath = "/user_progress/sync";
const QByteArray kCleanupPath = "/user_progress/cleanup";

// The last false is the learned mark. The stamp and dirty flag given in these row helpers do not
// last, because device.write sets both on whatever row it stores.
FavoritesTableData favouriteRow(qint64 id, bool isFavorite = true, CourseId course = kCleanedCourse)
{
    return {0, true, id, std::move(course), isFavorite, false};
}
MistakesTableData mistake(qint64 id)
{
    return {0, true, id, kCleanedCourse, true, 1};
}
QuestionsFrequenciesTableData frequency(qint64 id)
{
    return {0, true, id, kCleanedCourse, 2};
}
// The completed flag decides whether a block counts as progress: an unfinished block is not
// removed even when the content lacks it.
QuestionsPackUserProgressTableData block(qint64 id, bool completed)
{
    return {0, true, id, kCleanedCourse, false, 90, completed};
}
MultiCasesFavoritesTableData caseFavourite(const char *id)
{
    return {0, true, QString::fromLatin1(id), kCleanedCourse, true};
}
// Built field by field, unlike its neighbours, so the members not named here keep their defaults.
MultiCaseUserProgressTableData caseResult(const char *id)
{
    MultiCaseUserProgressTableData row;
    row.multiCaseId = QString::fromLatin1(id);
    row.courseId = kCleanedCourse;
    return row;
}
// This row takes the course before the id, the reverse of practiceQuestion below.
PracticeStationProgressTableData station(qint64 id)
{
    return {0, true, kCleanedCourse, id, true};
}
PracticeQuestionFrequenciesTableData practiceQuestion(qint64 id)
{
    return {0, true, id, kCleanedCourse, 1};
}

// A course whose stored content holds questions 1 and 2, block 1, section 5, case "mc1",
// station 1 with practice question 1, and progress on what it holds and on what it no longer does.
class CourseProgressCleanupTest : public ServerApiFixture {
protected:
    // The members are initialised before this body runs, so the device and its database are ready
    // for the writes. Each row either matches the stored content, is missing from it, or is
    // missing but must survive for another reason: favourite 6 is cleared, block 3 is unfinished,
    // and the second favourite 9 belongs to the other course.
    CourseProgressCleanupTest()
    {
        token = logIn();
        storeContent();
        for (const FavoritesTableData &row :
             {favouriteRow(1), favouriteRow(9), favouriteRow(6, false), favouriteRow(9, true, kOther)})
            device.write(row);
        device.write(mistake(8));
        device.write(frequency(7));
        // Blocks 3 and 4 are both absent from the content, yet only the completed 4 is to be
        // removed.
        for (const auto &row : {block(1, true), block(4, true), block(3, false)})
            device.write(row);
        device.write(caseFavourite("mc9"));
        // Case mc8 is known only through a result and mc9 only through a favourite, so the
        // computed ids have to draw on both tables.
        device.write(caseResult("mc8"));
        device.write(caseResult("mc1"));
        device.write(station(1));
        device.write(station(2));
        device.write(practiceQuestion(1));
        device.write(practiceQuestion(2));
    }

    // Waits for the background work to end, so the content is in place before the constructor goes
    // on to write progress.
    void storeContent()
    {
        await(device.db().doInBackground([](SqlExecutor &e) {
            e.insert(CoursesTableData::table(),
                     CoursesTableData{kCleanedCourse, QStringLiteral("Кардиология"), {}, {}, 1, 0}.toColumns(),
                     InsertMode::insertOrReplace);
            for (qint64 id : {1, 2})
                e.insert(QuestionsTableData::table(), QuestionsTableData{id, kCleanedCourse, id}.toColumns(),
                         InsertMode::insertOrReplace);
            e.insert(RangePacksTableData::table(), RangePacksTableData{1, kCleanedCourse, 1, 2}.toColumns(),
                     InsertMode::insertOrReplace);
            // No block row in the fixture has id 5, so this section keeps nothing alive; block 1
            // is matched by the range pack above.
            e.insert(SectionedPacksTableData::table(),
                     SectionedPacksTableData{5, kCleanedCourse, QStringLiteral("Раздел")}.toColumns(),
                     InsertMode::insertOrReplace);
            MultiCaseInfoTableData multiCase;
            multiCase.multiCaseId = QStringLiteral("mc1");
            multiCase.courseId = kCleanedCourse;
            e.insert(MultiCaseInfoTableData::table(), multiCase.toColumns(), InsertMode::insertOrReplace);
        }));
    }

    // The expected result for the fixture's rows. The three question ids come from three tables: 7
    // from the frequencies, 8 from the mistakes and 9 from the favourites. Without practice both
    // practice lists stay empty, which is what unreadable practice content must lead to.
    static ProgressIdsToRemove goneFromTheContent(bool withPractice = true)
    {
        ProgressIdsToRemove ids;
        ids.questions = {QuestionId{7, kCleanedCourse}, QuestionId{8, kCleanedCourse}, QuestionId{9, kCleanedCourse}};
        ids.blocks = {QuestionsPackId{4, kCleanedCourse, false}};
        ids.multiCases = {MultiCaseId{QStringLiteral("mc8"), kCleanedCourse},
                          MultiCaseId{QStringLiteral("mc9"), kCleanedCourse}};
        if (withPractice) {
            ids.stations = {PracticeStationId{2, kCleanedCourse}};
            ids.practiceQuestions = {PracticeQuestionId{2, kCleanedCourse}};
        }
        return ids;
    }

    // Counts the rows of both courses together, so an expected number has to include those of the
    // other course.
    template <typename Row>
    std::size_t count()
    {
        return device.rows<Row>().size();
    }

    QByteArray token;
    SyncDevice device{*api};
    // Station 1 and its question 1 are what the practice content holds; an empty optional stands
    // for content that could not be read, which differs from content that holds nothing.
    std::optional<StoredCourseProgressKeys::PracticeKeys> practice = StoredCourseProgressKeys::PracticeKeys{
        {PracticeStationId{1, kCleanedCourse}}, {PracticeQuestionId{1, kCleanedCourse}}};
    // The lambda reads the member at the time of the call, so a test can reset practice after the
    // fixture is built and still affect the next computation.
    StoredCourseProgressKeys keys{device.db(), [this](const CourseId &) { return practice; }};
    ComputeProgressIdsToRemoveInteractor compute{keys};
    LocalCourseProgressCleanupInteractor local{device.db(), compute};
    DriftAtomicOperation atomic{device.db()};
    FakeCrashReporter crashReporter;
    // A separate applier from the one inside the device, but working on the same database. The
    // sync state, queue and progress clock handed to the synced cleanup below are the device's
    // own, so the cleanup and the ordinary sync share them.
    ApplyProgressDeltaInteractor applier{createProgressSyncChannels(device.db()), atomic, crashReporter};
    UserProgressGatewayImpl gateway{*api};
    SyncCourseProgressCleanupInteractor synced{
        {device.sync(), compute, gateway, {applier, device.syncState(), device.queue(), device.progressClock()}}};
};

TEST_F(CourseProgressCleanupTest, OnlyFlaggedProgressOnWhatTheStoredContentLacksIsToBeRemoved)
{
    EXPECT_EQ(await(compute.run(kCleanedCourse)), goneFromTheContent());
}

// If unreadable content were taken for empty content, station 1 and practice question 1 would be
// listed for removal as well. The other kinds of progress are still computed as usual.
TEST_F(CourseProgressCleanupTest, UnreadablePracticeContentRemovesNoPracticeProgress)
{
    practice.reset();
    EXPECT_EQ(await(compute.run(kCleanedCourse)), goneFromTheContent(false));
}

TEST_F(CourseProgressCleanupTest, TheLocalCleanupDeletesExactlyThoseRows)
{
    await(local.run(kCleanedCourse));

    EXPECT_EQ(await(compute.run(kCleanedCourse)), ProgressIdsToRemove());
    EXPECT_EQ(count<FavoritesTableData>(), 3u); // question 1, the cleared 6, and the other course's 9
    EXPECT_EQ(count<MistakesTableData>(), 0u);
    EXPECT_EQ(count<QuestionsFrequenciesTableData>(), 0u);
    // Of blocks 1, 3 and 4 only 4 goes: 1 is in the content and 3 is unfinished.
    EXPECT_EQ(count<QuestionsPackUserProgressTableData>(), 2u);
    EXPECT_EQ(count<MultiCasesFavoritesTableData>(), 0u);
    // The result for mc1 stays, as the content still holds that case.
    EXPECT_EQ(count<MultiCaseUserProgressTableData>(), 1u);
    EXPECT_EQ(count<PracticeStationProgressTableData>(), 1u);
    EXPECT_EQ(count<PracticeQuestionFrequenciesTableData>(), 1u);
    EXPECT_TRUE(requestsTo(kCleanupPath).isEmpty());
}

// The snapshot holds a single favourite that the device never had, so its presence and the absence
// of the old rows together show a replacement and not a merge.
TEST_F(CourseProgressCleanupTest, TheSyncedCleanupSendsTheChangesFirstThenReplacesEveryCourseByTheSnapshot)
{
    proto::api::CleanupUserProgressEventOut reply;
    reply.set_success(true);
    reply.mutable_progresssnapshot()->set_servertimems(5000);
    reply.mutable_progresssnapshot()->set_progressepoch(3);
    auto *kept = reply.mutable_progresssnapshot()->add_favoritequestions();
    kept->set_course_id("neuro");
    kept->set_question_id(4);
    kept->set_is_favorite(true);
    backend.setReply(kCleanupPath, reply);

    await(synced.run(kCleanedCourse));

    ASSERT_EQ(requestsTo(kCleanupSyncPath).size(), 1);
    // The favourites of both courses go out, the cleared 6 included, because the fixture wrote all
    // of them as dirty: 1, 9 and 6 of one course and 9 of the other.
    EXPECT_EQ(bodyOf<proto::api::UserProgressSyncEvent>(requestsTo(kCleanupSyncPath).at(0)).favoritequestions_size(),
              4);
    ASSERT_EQ(requestsTo(kCleanupPath).size(), 1);
    const auto sent = bodyOf<proto::api::CleanupUserProgressEvent>(requestsTo(kCleanupPath).at(0));
    // Questions 7, 8 and 9, then block 4, then cases mc8 and mc9.
    EXPECT_EQ(sent.questionstoremove_size(), 3);
    EXPECT_EQ(sent.blockstoremove_size(), 1);
    EXPECT_EQ(sent.multicasestoremove_size(), 2);
    EXPECT_EQ(sent.stationstoremove(0).stationid(), 2);
    EXPECT_EQ(sent.practicequestionstoremove(0).questionid(), 2);

    const std::vector<FavoritesTableData> favourites = device.rows<FavoritesTableData>();
    ASSERT_EQ(favourites.size(), 1u);
    EXPECT_EQ(favourites[0].courseId, kOther);
    EXPECT_EQ(favourites[0].questionId, 4);
    EXPECT_FALSE(favourites[0].isDirty);
    // Blocks 1 and 3 were not among the ids sent, yet they disappear too, since the snapshot lists
    // no blocks.
    EXPECT_EQ(count<QuestionsPackUserProgressTableData>(), 0u);
    EXPECT_EQ(count<PracticeStationProgressTableData>(), 0u);
    EXPECT_EQ(device.syncState().getProgressEpoch(), 3);
    EXPECT_EQ(device.syncState().getLastSyncAtMs(), 5000);
}

// Unsent changes would be lost if a snapshot replaced the tables now, so the failed sync ends the
// run before the cleanup request. The run returns without throwing.
TEST_F(CourseProgressCleanupTest, AFailedSyncBeforeTheCleanupSendsNoCleanupAndKeepsEveryRowDirty)
{
    backend.respondNext(kCleanupSyncPath, apiError(500, "down"));

    await(synced.run(kCleanedCourse));

    EXPECT_TRUE(requestsTo(kCleanupPath).isEmpty());
    EXPECT_EQ(count<FavoritesTableData>(), 4u);
    EXPECT_EQ(await(compute.run(kCleanedCourse)), goneFromTheContent());
    EXPECT_EQ(device.syncState().getLastSyncAtMs(), 0);
}

struct Reply {
    const char *name;
    bool success;
    bool withSnapshot;
};

// A time that only the reply's snapshot carries, so finding it in the sync state would prove that
// the snapshot had been applied.
constexpr qint64 kSnapshotTimeMs = 987'654'321;

class CleanupWithoutSnapshot : public CourseProgressCleanupTest, public ::testing::WithParamInterface<Reply> {};

// Applying the reply takes both success and a snapshot; each case leaves out one of them.
TEST_P(CleanupWithoutSnapshot, ChangesNothingLocally)
{
    proto::api::CleanupUserProgressEventOut reply;
    reply.set_success(GetParam().success);
    if (GetParam().withSnapshot)
        reply.mutable_progresssnapshot()->set_servertimems(kSnapshotTimeMs);
    backend.setReply(kCleanupPath, reply);

    await(synced.run(kCleanedCourse));

    EXPECT_EQ(requestsTo(kCleanupPath).size(), 1);
    EXPECT_EQ(await(compute.run(kCleanedCourse)), goneFromTheContent());
    // The sync before the cleanup succeeds and may store a time of its own, so the check rules out
    // the snapshot's time instead of expecting 0.
    EXPECT_NE(device.syncState().getLastSyncAtMs(), kSnapshotTimeMs);
}

INSTANTIATE_TEST_SUITE_P(Replies, CleanupWithoutSnapshot,
                         ::testing::Values(Reply{"not carried out", false, true},
                                           Reply{"carried out without snapshot", true, false}),
                         byName);

// The setting alone does not choose the server path; somebody has to be logged in as well. The
// rows are still deleted, but no request is made, not even the sync.
TEST_F(CourseProgressCleanupTest, WithoutAnAccountTheCleanupAfterAnUpdateIsLocalEvenWithSynchronisationOn)
{
    InMemoryKeyValueBox settingsBox{QStringLiteral("user_settings")};
    UserSettingsRepositoryImpl settings{settingsBox};
    await(settings.setProgressSyncEnabled(true));
    device.logOut();
    CleanupUserDataInteractor cleanup{settings, device.login(), local, synced};

    await(cleanup.run(kCleanedCourse));

    EXPECT_EQ(await(compute.run(kCleanedCourse)), ProgressIdsToRemove());
    EXPECT_TRUE(requestsTo(kCleanupSyncPath).isEmpty());
    EXPECT_TRUE(requestsTo(kCleanupPath).isEmpty());
}

// The local cleanup leaves an empty set of ids. The synced one still sends the pending changes
// once and then has nothing to post.
TEST_F(CourseProgressCleanupTest, NothingToRemoveSendsNoCleanup)
{
    await(local.run(kCleanedCourse));
    await(synced.run(kCleanedCourse));

    EXPECT_EQ(requestsTo(kCleanupSyncPath).size(), 1);
    EXPECT_TRUE(requestsTo(kCleanupPath).isEmpty());
}

} // namespace
