/*
 * Tests what a sync does when the progress on the device belongs to another account than the one
 * logged in. The fixture syncs two rows as user 42, and most tests then log in as 77 and set
 * foreignChoice, the answer to the question about the foreign progress, before they run the sync.
 * No answer stops the run, upload sends all rows as if never synced, and discard empties the
 * tables first.
 */
#include "data/db/schema/progress_rows.h"
#include "server_api_fixture.h"
#include "support/case_name.h"
#include "sync_device.h"

#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using namespace testing_support;

const CourseId kOwnedCourse{QStringLiteral("cardio")};
const QByteArray kOwnerSyncPath = "/user_progress/sync";

// Progress synced for user 42, so it is clean, owned by 42 and the device has a sync time.
class ProgressOwnerTest : public ServerApiFixture {
protected:
    // EXPECT is used because the fatal ASSERT macros return from the function and do not compile
    // in a constructor.
    ProgressOwnerTest()
    {
        logIn();
        device.write(FavoritesTableData{0, true, 1, kOwnedCourse, true, false});
        device.write(MistakesTableData{0, true, 2, kOwnedCourse, true, 1});
        // Progress without an owner goes to the first account that syncs it, and no question is
        // asked.
        EXPECT_TRUE(await(device.sync().runToCompletion()));
        EXPECT_EQ(device.syncState().progressOwner(), QStringLiteral("42"));
        EXPECT_NE(device.syncState().getLastSyncAtMs(), 0);
        // From here on the sync gets an empty reply, and the recorded requests start afresh, so
        // lastSent sees only what the test itself causes.
        backend.setReply(kOwnerSyncPath, proto::api::UserProgressSyncEventOut());
        server.clearRequests();
    }

    // With no request it records a failure and returns an empty message, because calling last on
    // an empty list is not allowed.
    proto::api::UserProgressSyncEvent lastSent()
    {
        const QList<FakeRequest> sent = requestsTo(kOwnerSyncPath);
        EXPECT_FALSE(sent.isEmpty());
        return sent.isEmpty() ? proto::api::UserProgressSyncEvent()
                              : bodyOf<proto::api::UserProgressSyncEvent>(sent.last());
    }

    SyncDevice device{*api};
};

TEST_F(ProgressOwnerTest, TheOwnerSyncsWithoutBeingAsked)
{
    device.write(FavoritesTableData{0, true, 3, kOwnedCourse, true, false});

    EXPECT_TRUE(await(device.sync().runToCompletion()));

    EXPECT_EQ(device.foreignQuestions, 0);
    // Only the new question 3 goes out; question 1 has been clean since the fixture's sync.
    EXPECT_EQ(lastSent().favoritequestions_size(), 1);
}

TEST_F(ProgressOwnerTest, AnotherUserWhoPutsTheQuestionOffGetsNothingSentAndIsAskedAgain)
{
    device.logIn(QStringLiteral("77"));

    // The second attempt shows that putting the question off is not remembered as an answer.
    for (int attempt = 1; attempt <= 2; ++attempt)
        EXPECT_FALSE(await(device.sync().runToCompletion()));

    EXPECT_EQ(device.foreignQuestions, 2);
    EXPECT_TRUE(requestsTo(kOwnerSyncPath).isEmpty());
    EXPECT_EQ(device.rows<FavoritesTableData>().size(), 1u);
    EXPECT_EQ(device.syncState().progressOwner(), QStringLiteral("42"));
}

// Both rows are clean, yet they are sent, and with a sync time of 0, since user 77's account has
// never received them.
TEST_F(ProgressOwnerTest, UploadingSendsEveryRowFromTheStartAndMakesTheProgressTheirs)
{
    device.logIn(QStringLiteral("77"));
    device.foreignChoice = ForeignProgressChoice::upload;

    EXPECT_TRUE(await(device.sync().runToCompletion()));

    const auto sent = lastSent();
    EXPECT_EQ(sent.favoritequestions_size(), 1);
    EXPECT_EQ(sent.questionmistakes_size(), 1);
    EXPECT_EQ(sent.lastsyncatms(), 0);
    EXPECT_EQ(device.syncState().progressOwner(), QStringLiteral("77"));

    // The owner is now 77, so another run asks nothing and the counter stays at 1.
    EXPECT_TRUE(await(device.sync().runToCompletion()));
    EXPECT_EQ(device.foreignQuestions, 1);
}

TEST_F(ProgressOwnerTest, DiscardingEmptiesTheDeviceBeforeAnythingIsSent)
{
    device.logIn(QStringLiteral("77"));
    device.foreignChoice = ForeignProgressChoice::discard;

    EXPECT_TRUE(await(device.sync().runToCompletion()));

    const auto sent = lastSent();
    EXPECT_EQ(sent.favoritequestions_size(), 0);
    EXPECT_EQ(sent.questionmistakes_size(), 0);
    EXPECT_EQ(sent.lastsyncatms(), 0);
    EXPECT_TRUE(device.rows<FavoritesTableData>().empty());
    EXPECT_EQ(device.syncState().progressOwner(), QStringLiteral("77"));
}

TEST_F(ProgressOwnerTest, AnotherUserOnAnEmptyDeviceIsNotAskedAndStartsFromTheirOwnSyncState)
{
    // Deletes the rows directly, so the sync state still names 42 as the owner and keeps that
    // user's sync time.
    await(device.db().doInBackground([](SqlExecutor &e) {
        e.execute(QStringLiteral("DELETE FROM favorites_table"));
        e.execute(QStringLiteral("DELETE FROM mistakes_table"));
    }));
    device.logIn(QStringLiteral("77"));

    EXPECT_TRUE(await(device.sync().runToCompletion()));

    EXPECT_EQ(device.foreignQuestions, 0);
    // The time left by 42 must not be used for 77, who would otherwise miss older changes.
    EXPECT_EQ(lastSent().lastsyncatms(), 0);
    EXPECT_EQ(device.syncState().progressOwner(), QStringLiteral("77"));
}

} // namespace
