/*
 * Tests the removal of a course's progress by the kinds chosen in an answer, either on the device
 * alone or through the server. The second course serves as a control: a local removal must leave
 * it untouched, whereas a snapshot from the server replaces its rows too. The server path needs
 * both the setting and an account; it sends the pending changes, then the clear request, and
 * applies the snapshot of a successful reply. A test calls answer before it runs the use case,
 * because no use case exists until then.
 */
#include "data/db/schema/multi_case_rows.h"
#include "data/db/schema/progress_rows.h"
#include "data/repositories/local_course_progress_removal_impl.h"
#include "data/user/repositories/user_settings_repository_impl.h"
#include "domain/progress_sync/remove_course_progress_use_case.h"
#include "server_api_fixture.h"
#include "support/case_name.h"
#include "sync_device.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace tavrimo;
using namespace testing_support;

const CourseId kRemovalCourse{QStringLiteral("cardio")};
const CourseId kRemovalOtherCourse{QStringLiteral("neuro")};
const QByteArray kRemovalSyncPath = "/user_progress/sync";
const QByteArray kClearPath = "/user_progress/clear";
constexpr RemoveCourseProgressParams kEverything{true, true, true};

// Both courses hold a row of every kind; the favourites are learned.
class CourseProgressRemovalTest : public ServerApiFixture {
protected:
    // One row per table and course makes the counts easy to read: 1 for a course or 2 in total
    // means untouched, 0 means removed.
    CourseProgressRemovalTest()
    {
        logIn();
        for (const CourseId &course : {kRemovalCourse, kRemovalOtherCourse}) {
            device.write(FavoritesTableData{0, true, 1, course, true, true});
            device.write(MistakesTableData{0, true, 1, course, true, 1});
            device.write(QuestionsFrequenciesTableData{0, true, 1, course, 2});
            device.write(QuestionsPackUserProgressTableData{0, true, 1, course, false, 90, true});
            device.write(MultiCasesFavoritesTableData{0, true, QStringLiteral("mc1"), course, true});
            MultiCaseUserProgressTableData result;
            result.multiCaseId = QStringLiteral("mc1");
            result.courseId = course;
            device.write(result);
            device.write(PracticeStationProgressTableData{0, true, course, 1, true});
            device.write(PracticeQuestionFrequenciesTableData{0, true, 1, course, 1});
        }
    }

    // Builds a new use case whose question is answered with params; nullopt stands for a cancelled
    // question. Calling it again replaces the use case but keeps the asked counter, so the
    // questions of several runs add up.
    void answer(std::optional<RemoveCourseProgressParams> params)
    {
        useCase = std::make_unique<RemoveCourseProgressUseCase>(RemoveCourseProgressUseCase::Services{
            [this, params]() -> QCoro::Task<std::optional<RemoveCourseProgressParams>> {
                // Counting here lets a test tell a question that was cancelled from one that was
                // never put. The captures live in the closure and not in the coroutine, so the
                // closure must exist until the coroutine has finished.
                ++asked;
                std::optional<RemoveCourseProgressParams> chosen = params;
                co_return chosen;
            },
            settings,
            device.login(),
            device.sync(),
            gateway,
            {applier, device.syncState(), device.queue(), device.progressClock()},
            local});
    }

    // How many rows of a table, of one course or of all.
    template <typename Row>
    std::size_t count(const std::optional<CourseId> &course)
    {
        // Reads the whole table and filters in memory; without a course each row matches.
        const std::vector<Row> rows = device.rows<Row>();
        return std::size_t(std::count_if(rows.begin(), rows.end(),
                                         [&](const Row &row) { return !course || row.courseId == *course; }));
    }

    // How many rows of each of the eight tables, in the channel order.
    std::vector<std::size_t> counts(const std::optional<CourseId> &course = std::nullopt)
    {
        // The positions matter to the expected vectors below: 0 blocks, 1 favourites, 2 mistakes,
        // 3 question frequencies, 4 case favourites, 5 case results, 6 stations, 7 practice
        // question frequencies. Elements of a braced list are evaluated from left to right, so the
        // tables are also read in this order.
        return {count<QuestionsPackUserProgressTableData>(course),
                count<FavoritesTableData>(course),
                count<MistakesTableData>(course),
                count<QuestionsFrequenciesTableData>(course),
                count<MultiCasesFavoritesTableData>(course),
                count<MultiCaseUserProgressTableData>(course),
                count<PracticeStationProgressTableData>(course),
                count<PracticeQuestionFrequenciesTableData>(course)};
    }

    SyncDevice device{*api};
    InMemoryKeyValueBox settingsBox{QStringLiteral("user_settings")};
    UserSettingsRepositoryImpl settings{settingsBox};
    DriftAtomicOperation atomic{device.db()};
    FakeCrashReporter crashReporter;
    ApplyProgressDeltaInteractor applier{createProgressSyncChannels(device.db()), atomic, crashReporter};
    UserProgressGatewayImpl gateway{*api};
    LocalCourseProgressRemovalImpl local{device.db()};
    // Declared after the services it is given, so it is destroyed before them. It stays null until
    // answer is called.
    std::unique_ptr<RemoveCourseProgressUseCase> useCase;
    int asked = 0;
    // Eight tables with two rows each. The round brackets matter, since braces would make a vector
    // of the two elements 8 and 2.
    const std::vector<std::size_t> everyRow = std::vector<std::size_t>(8, 2);
};

// The question is put in all four combinations of two settings and two answers. With
// synchronisation on there is still no sync request, so the answer has to be known before anything
// is sent.
TEST_F(CourseProgressRemovalTest, ACancelledOrEmptyAnswerChangesNothingWithSynchronisationOnOrOff)
{
    for (const bool synced : {false, true}) {
        await(settings.setProgressSyncEnabled(synced));
        for (const auto &params :
             {std::optional<RemoveCourseProgressParams>(), std::optional(RemoveCourseProgressParams{})}) {
            answer(params);
            await(useCase->run(kRemovalCourse));
        }
    }
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(counts(), everyRow);
    EXPECT_TRUE(requestsTo(kRemovalSyncPath).isEmpty());
    EXPECT_TRUE(requestsTo(kClearPath).isEmpty());
}

// One choice of kinds together with what must remain of the course afterwards.
struct LocalCase {
    const char *name;
    RemoveCourseProgressParams params;
    // Rows of the course left in the eight tables, in the channel order.
    std::vector<std::size_t> left;
};

class LocalRemoval : public CourseProgressRemovalTest, public ::testing::WithParamInterface<LocalCase> {};

// Synchronisation is never switched on here, so the removal takes the local path although the
// fixture is logged in.
TEST_P(LocalRemoval, DeletesOnlyTheChosenKindsOfTheCourseAndSendsNothing)
{
    answer(GetParam().params);
    await(useCase->run(kRemovalCourse));

    EXPECT_EQ(counts(kRemovalCourse), GetParam().left);
    EXPECT_EQ(counts(kRemovalOtherCourse), std::vector<std::size_t>(8, 1));
    EXPECT_TRUE(requestsTo(kRemovalSyncPath).isEmpty());
    EXPECT_TRUE(requestsTo(kClearPath).isEmpty());
}

// The params are tests, cases and stations, in that order. Tests clear positions 0, 2 and 3 but
// leave the favourites at 1; cases clear only the results at 5 and leave the case favourites at 4;
// stations clear both 6 and 7. Choosing everything gives the union, so only the two kinds of
// favourites remain: {0, 1, 0, 0, 1, 0, 0, 0}.
INSTANTIATE_TEST_SUITE_P(
    Choices, LocalRemoval,
    ::testing::Values(LocalCase{"tests keep the favourites", {true, false, false}, {0, 1, 0, 0, 1, 1, 1, 1}},
                      LocalCase{"cases keep their favourites", {false, true, false}, {1, 1, 1, 1, 1, 0, 1, 1}},
                      LocalCase{"stations", {false, false, true}, {1, 1, 1, 1, 1, 1, 0, 0}},
                      LocalCase{"everything", kEverything, {0, 1, 0, 0, 1, 0, 0, 0}}),
    byName);

// The outcome has to equal the "everything" case above, which shows that a missing account
// outweighs the setting.
TEST_F(CourseProgressRemovalTest, WithoutAnAccountTheRemovalIsLocalEvenWithSynchronisationOn)
{
    await(settings.setProgressSyncEnabled(true)); // as the sync offer leaves a fresh install
    device.logOut();
    answer(kEverything);

    await(useCase->run(kRemovalCourse));

    // The extra brackets keep the commas of the braced list from splitting the macro's arguments.
    EXPECT_EQ(counts(kRemovalCourse), (std::vector<std::size_t>{0, 1, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(counts(kRemovalOtherCourse), std::vector<std::size_t>(8, 1));
    EXPECT_TRUE(requestsTo(kRemovalSyncPath).isEmpty());
    EXPECT_TRUE(requestsTo(kClearPath).isEmpty());
}

// A favourite is the user's own choice and survives, while its learned mark counts as test
// progress and is cleared.
TEST_F(CourseProgressRemovalTest, RemovingTestProgressLocallyKeepsTheFavouritesButNotTheirLearnedMarks)
{
    // Taken before the removal to compare the stamps: index 0 is the favourite of the removed
    // course and 1 that of the other, the order in which the fixture wrote them.
    const std::vector<FavoritesTableData> before = device.rows<FavoritesTableData>();
    answer(RemoveCourseProgressParams{true, false, false});
    await(useCase->run(kRemovalCourse));

    for (const FavoritesTableData &row : device.rows<FavoritesTableData>()) {
        SCOPED_TRACE(row.courseId.id.toStdString());
        EXPECT_TRUE(row.isFavorite);
        // The fixture marks both favourites as learned, so the mark must now be true for the other
        // course and false for the removed one.
        EXPECT_EQ(row.isLearned, row.courseId == kRemovalOtherCourse);
        // Not stamped: with synchronisation off nothing is to reach the server.
        EXPECT_EQ(row.updatedAtMs, before[row.courseId == kRemovalCourse ? 0 : 1].updatedAtMs);
    }
    EXPECT_EQ(counts(kRemovalCourse)[2], 0u);
}

// The reply keeps only question 3 of the other course, which the device did not have, so what
// remains can come only from the snapshot.
TEST_F(CourseProgressRemovalTest, ThroughTheServerTheChangesGoOutFirstThenTheSnapshotReplacesEveryCourse)
{
    await(settings.setProgressSyncEnabled(true));
    proto::api::ClearUserProgressEventOut reply;
    reply.set_success(true);
    reply.mutable_progresssnapshot()->set_servertimems(5000);
    reply.mutable_progresssnapshot()->set_progressepoch(4);
    auto *kept = reply.mutable_progresssnapshot()->add_favoritequestions();
    kept->set_course_id("neuro");
    kept->set_question_id(3);
    kept->set_is_favorite(true);
    backend.setReply(kClearPath, reply);
    answer(RemoveCourseProgressParams{true, false, true});

    await(useCase->run(kRemovalCourse));

    ASSERT_EQ(requestsTo(kRemovalSyncPath).size(), 1);
    // One dirty favourite from each course: the sync is not limited to the course being removed.
    EXPECT_EQ(bodyOf<proto::api::UserProgressSyncEvent>(requestsTo(kRemovalSyncPath).at(0)).favoritequestions_size(),
              2);
    ASSERT_EQ(requestsTo(kClearPath).size(), 1);
    const auto sent = bodyOf<proto::api::ClearUserProgressEvent>(requestsTo(kClearPath).at(0));
    EXPECT_TRUE(sent.removetestsprogress());
    EXPECT_FALSE(sent.removemulticasesprogress());
    EXPECT_TRUE(sent.removepracticestationsprogress());

    const std::vector<FavoritesTableData> favourites = device.rows<FavoritesTableData>();
    ASSERT_EQ(favourites.size(), 1u);
    EXPECT_EQ(favourites[0].questionId, 3);
    EXPECT_FALSE(favourites[0].isDirty);
    // The cases were not chosen, yet positions 4 and 5 are 0 for both courses, because the
    // snapshot holds nothing but one favourite.
    EXPECT_EQ(counts(), (std::vector<std::size_t>{0, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(device.syncState().getProgressEpoch(), 4);
    EXPECT_EQ(device.syncState().getLastSyncAtMs(), 5000);
}

// A snapshot would overwrite changes the server has not received, so the run stops with an error
// before the clear request, and the rows stay dirty for a later sync.
TEST_F(CourseProgressRemovalTest, AFailedSyncStopsTheRemovalThroughTheServerAndKeepsTheUnsentChanges)
{
    await(settings.setProgressSyncEnabled(true));
    backend.respondNext(kRemovalSyncPath, apiError(500, "down"));
    answer(kEverything);

    EXPECT_THROW(await(useCase->run(kRemovalCourse)), ProgressNotSyncedError);

    EXPECT_TRUE(requestsTo(kClearPath).isEmpty());
    EXPECT_EQ(counts(), everyRow);
    for (const FavoritesTableData &row : device.rows<FavoritesTableData>())
        EXPECT_TRUE(row.isDirty);
}

struct ClearReply {
    const char *name;
    // When set, it answers the clear request; the sync before it still succeeds.
    std::optional<FakeResponse> failure; // else a reply that clears nothing
};

class ClearChangingNothing : public CourseProgressRemovalTest, public ::testing::WithParamInterface<ClearReply> {};

// Covers a clear request that was sent but had no effect on the server. Local rows must then stay,
// or the device would lose progress that the server still has.
TEST_P(ClearChangingNothing, LeavesTheLocalProgressAndSyncTimeAsTheSyncLeftThem)
{
    await(settings.setProgressSyncEnabled(true));
    proto::api::ClearUserProgressEventOut notCleared;
    notCleared.set_success(false);
    // A snapshot in a refused reply must be ignored; 777 is a recognisable time that would reveal
    // its use.
    notCleared.mutable_progresssnapshot()->set_servertimems(777);
    backend.setReply(kClearPath, notCleared);
    // The failure is used for the next clear request in place of the standing reply set above.
    if (GetParam().failure)
        backend.respondNext(kClearPath, *GetParam().failure);
    answer(kEverything);

    // A failed request surfaces as an exception, while a reply without success ends the run
    // quietly.
    if (GetParam().failure)
        EXPECT_ANY_THROW(await(useCase->run(kRemovalCourse)));
    else
        await(useCase->run(kRemovalCourse));

    // One request in each case, so the clear is not repeated after the 401 either.
    EXPECT_EQ(requestsTo(kClearPath).size(), 1);
    EXPECT_EQ(counts(), everyRow);
    // The preceding sync may have moved the time, so only the snapshot's value is ruled out.
    EXPECT_NE(device.syncState().getLastSyncAtMs(), 777);
}

INSTANTIATE_TEST_SUITE_P(Replies, ClearChangingNothing,
                         ::testing::Values(ClearReply{"not carried out", std::nullopt},
                                           ClearReply{"server error", apiError(500, "down")},
                                           ClearReply{"token expired", apiError(401)}),
                         byName);

} // namespace
