/*
 * Runs devices against one test server after a single login and checks the rows, dirty flags and
 * epochs they end up with. A change crosses between devices only through the server, so a test
 * writes on one device, runs that device's sync and then the other's. Faults set on the sync path
 * delay, cut or stall an exchange and have to be cleared before a run that should succeed.
 * Expected rows are compared through values(), which blanks the sync markers, and dirty flags are
 * checked apart from them.
 */
#include "data/api/server_api_errors.h"
#include "data/db/schema/progress_rows.h"
#include "server_api_fixture.h"
#include "sync_device.h"

#include <QCoreApplication>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace tavrimo;
using namespace testing_support;

const CourseId kSharedCourse{QStringLiteral("cardio")};
const QByteArray kDevicesSyncPath = "/user_progress/sync";

// The ids are fixed, so writing again with the other flag changes this one row instead of adding a
// second.
FavoritesTableData sharedFavourite(bool isFavorite)
{
    return {0, true, 7, kSharedCourse, isFavorite, false};
}
// Question 9 each time; the count tells the writes apart, so the value left at the end shows which
// write won.
MistakesTableData mistakes(int count)
{
    return {0, true, 9, kSharedCourse, true, count};
}
QuestionsPackUserProgressTableData packResult(int percent)
{
    return {0, true, 3, kSharedCourse, false, percent, true};
}

// The rows' values without their sync markers.
template <typename Row>
std::vector<Row> values(std::vector<Row> rows)
{
    // The vector came in by value, so the caller's rows keep their markers. The stamp and the flag
    // depend on when a row was written and whether it was sent, so an expected row can't state
    // them.
    for (Row &row : rows) {
        row.updatedAtMs = 0;
        row.isDirty = false;
    }
    return rows;
}

// A row the user writes, and the dirty flag of that row as a device holds it: none when it is missing.
struct UserWrite {
    const char *table;
    std::function<void(SyncDevice &)> write;
    std::function<std::optional<bool>(SyncDevice &)> dirtyOn;
};

// Hides the row type behind two functions, so writes to different tables fit in one array. Both
// lambdas hold their own copy of the row.
template <typename Row>
UserWrite userWrite(const char *table, Row row)
{
    return {table, [row](SyncDevice &device) { device.write(row); },
            [row](SyncDevice &device) -> std::optional<bool> {
                for (const Row &stored : device.rows<Row>()) {
                    // The match is on the whole row, so a row that is stored with another value
                    // counts as missing too. The empty result equals neither true nor false, which
                    // makes either expectation fail.
                    if (values(std::vector{stored}) == values(std::vector{row}))
                        return stored.isDirty;
                }
                return std::nullopt;
            }};
}

// Also true for an empty table, so a test that needs the row to exist has to compare the rows as
// well.
template <typename Row>
bool allClean(const std::vector<Row> &rows)
{
    return std::all_of(rows.begin(), rows.end(), [](const Row &row) { return !row.isDirty; });
}

class TwoDevicesSyncTest : public ServerApiFixture {
protected:
    // The body runs after the member initializers, so both devices are already built from the
    // fixture's api when the login happens.
    TwoDevicesSyncTest() { token = logIn(); }

    // Dereferences the lookup without a check, so it depends on the token stored by the
    // constructor.
    qint32 userId() { return backend.accounts().accountForToken(token)->userId; }

    // The first device's dirty mistake row (3) is sent and cleaned; the second device's later change (5) then
    // reaches both, and a later change on the first device still goes out.
    void expectCleanedAndOvertakenByTheSecondDevice()
    {
        await(first.sync().run());
        EXPECT_TRUE(allClean(first.rows<MistakesTableData>()));

        second.write(mistakes(5));
        // The second device sends 5, the first picks it up, and the last run gives the first
        // device's old 3 a chance to come back. If the first device had kept sending 3, the
        // comparisons with 5 could fail.
        await(second.sync().run());
        await(first.sync().run());
        await(second.sync().run());
        EXPECT_EQ(values(first.rows<MistakesTableData>()), values(std::vector{mistakes(5)}));
        EXPECT_EQ(values(second.rows<MistakesTableData>()), values(std::vector{mistakes(5)}));
        EXPECT_TRUE(allClean(first.rows<MistakesTableData>()));

        // Having taken in 5 must not stop the first device from sending a newer value of its own.
        first.write(mistakes(6));
        await(first.sync().run());
        await(second.sync().run());
        EXPECT_EQ(values(second.rows<MistakesTableData>()), values(std::vector{mistakes(6)}));
    }

    QByteArray token;
    // Both devices use the same api, so one login serves them, but each has its own rows and sync
    // state.
    SyncDevice first{*api};
    SyncDevice second{*api};
};

TEST_F(TwoDevicesSyncTest, ProgressMadeOnOneDeviceAppearsOnTheOtherAfterBothSync)
{
    first.write(sharedFavourite(true));
    first.write(mistakes(3));
    first.write(packResult(87));

    // The order matters: the second device can only fetch what the first has already delivered.
    await(first.sync().run());
    await(second.sync().run());

    EXPECT_EQ(values(second.rows<FavoritesTableData>()), values(std::vector{sharedFavourite(true)}));
    EXPECT_EQ(values(second.rows<MistakesTableData>()), values(std::vector{mistakes(3)}));
    EXPECT_EQ(values(second.rows<QuestionsPackUserProgressTableData>()), values(std::vector{packResult(87)}));
    EXPECT_TRUE(allClean(first.rows<MistakesTableData>()));
    EXPECT_TRUE(allClean(second.rows<MistakesTableData>()));

    // And back: a later change on the second device reaches the first.
    second.write(mistakes(5));
    second.write(sharedFavourite(false));
    await(second.sync().run());
    await(first.sync().run());

    EXPECT_EQ(values(first.rows<MistakesTableData>()), values(std::vector{mistakes(5)}));
    EXPECT_EQ(values(first.rows<FavoritesTableData>()), values(std::vector{sharedFavourite(false)}));
    EXPECT_EQ(first.syncState().getProgressEpoch(), second.syncState().getProgressEpoch());
}

TEST_F(TwoDevicesSyncTest, ARowChangedWhileTheExchangeIsInFlightKeepsItsValueAndGoesOutNextTime)
{
    first.write(mistakes(3));
    // The delay keeps the reply pending long enough for the write of 4 to land between the request
    // and its answer.
    server.setFault(kDevicesSyncPath, ServerFault::slow(std::chrono::milliseconds(300)));
    auto run = first.sync().run();
    // A QCoro task starts without being awaited, so the request goes out while this loop turns the
    // event loop. Waiting until the server has seen it means 3 is already on its way; an earlier
    // write would simply be sent as 4 and prove nothing.
    while (requestsTo(kDevicesSyncPath).isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    first.write(mistakes(4));
    await(std::move(run));
    server.clearFaults();

    const auto rows = first.rows<MistakesTableData>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].mistakeCount, 4);
    // The reply only confirms the 3 that was sent. Clearing the flag here would leave 4 on this
    // device and never send it.
    EXPECT_TRUE(rows[0].isDirty);

    await(first.sync().run());
    await(second.sync().run());
    EXPECT_TRUE(allClean(first.rows<MistakesTableData>()));
    EXPECT_EQ(values(second.rows<MistakesTableData>()), values(std::vector{mistakes(4)}));
}

TEST_F(TwoDevicesSyncTest, AClockSetBackAfterAWriteLeavesTheRowCleanAndTheOtherDevicesLaterChangeWins)
{
    first.write(mistakes(3));
    // The row was written before the clock moved back by 3600 seconds, so its stamp now lies an
    // hour in the future.
    first.wallClock().setNow(first.wallClock().now().addSecs(-3600));

    expectCleanedAndOvertakenByTheSecondDevice();
}

TEST_F(TwoDevicesSyncTest, ARowStampedAheadOfTheClockByAnEarlierRunIsCleanedAndOvertakenLikeAnyOther)
{
    // Reaches a similar state without touching the clock: the stamp is given outright, 3600
    // seconds ahead, in milliseconds.
    first.writeStamped(mistakes(3), first.wallClock().now().addSecs(3600).toMSecsSinceEpoch());

    expectCleanedAndOvertakenByTheSecondDevice();
}

TEST_F(TwoDevicesSyncTest, ANewEpochOnTheServerReplacesTheLocalProgress)
{
    first.write(mistakes(3));
    await(first.sync().run());
    backend.progress().startNewEpoch(userId());
    // Written before the run that discovers the new epoch, so it goes with the old progress
    // although it is dirty and was never sent.
    first.write(sharedFavourite(true));

    await(first.sync().run());

    EXPECT_TRUE(first.rows<MistakesTableData>().empty());
    EXPECT_TRUE(first.rows<FavoritesTableData>().empty());
    EXPECT_EQ(first.syncState().getProgressEpoch(), backend.progress().epochOf(userId()));
    // One request from the first run, then two from the second: the exchange that meets the new
    // epoch and the full resync after it.
    EXPECT_EQ(requestsTo(kDevicesSyncPath).size(), 3);
}

// The full resync that a new epoch starts replaces the local progress with the server's snapshot; what the
// user writes while that snapshot is on its way survives, stays dirty and reaches the other device.
TEST_F(TwoDevicesSyncTest, WritesMadeWhileAFullResyncIsInFlightSurviveItAndReachTheOtherDevice)
{
    const UserWrite writes[] = {
        userWrite("favorites_table", sharedFavourite(true)),
        userWrite("practice_station_progress_table", PracticeStationProgressTableData{0, true, kSharedCourse, 5, true}),
        userWrite("questions_pack_user_progress_table", packResult(80)),
    };
    first.write(mistakes(3));
    await(first.sync().run());
    backend.progress().startNewEpoch(userId());

    server.setFault(kDevicesSyncPath, ServerFault::slow(std::chrono::milliseconds(300)));
    // Counted before the run, as the first sync has already made a request.
    const qsizetype before = requestsTo(kDevicesSyncPath).size();
    auto run = first.sync().run();
    // With one earlier request the loop ends at three. Stopping one request sooner would put the
    // writes ahead of the resync, which is another case.
    while (requestsTo(kDevicesSyncPath).size() < before + 2) // the resync's own exchange
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    for (const UserWrite &user : writes)
        user.write(first);
    await(std::move(run));
    server.clearFaults();

    EXPECT_EQ(first.syncState().getProgressEpoch(), backend.progress().epochOf(userId()));
    EXPECT_TRUE(first.rows<MistakesTableData>().empty()); // replaced by the snapshot
    // Fails for a missing row as well as for a clean one, since an empty optional is not equal to
    // true.
    for (const UserWrite &user : writes)
        EXPECT_EQ(user.dirtyOn(first), true) << user.table;

    await(first.sync().run());
    await(second.sync().run());
    for (const UserWrite &user : writes) {
        EXPECT_EQ(user.dirtyOn(first), false) << user.table;
        EXPECT_EQ(user.dirtyOn(second), false) << user.table;
    }
}

TEST_F(TwoDevicesSyncTest, ADeviceThatNeverSyncedKeepsItsRowsWhenItLogsInUnderANewerEpoch)
{
    first.write(mistakes(3));
    await(first.sync().run());
    backend.progress().startNewEpoch(userId()); // progress cleared on the first device
    await(first.sync().run());
    // Guards the premise: with the epoch still at 0 the second device would not be joining under a
    // newer one.
    ASSERT_NE(backend.progress().epochOf(userId()), 0);

    second.write(sharedFavourite(true));
    second.write(packResult(87));
    // Unlike a device that synced under the old epoch, this one has never taken part in any, so
    // its unsent rows are uploaded rather than dropped.
    await(second.sync().run());

    EXPECT_EQ(values(second.rows<FavoritesTableData>()), values(std::vector{sharedFavourite(true)}));
    EXPECT_EQ(values(second.rows<QuestionsPackUserProgressTableData>()), values(std::vector{packResult(87)}));
    EXPECT_TRUE(allClean(second.rows<FavoritesTableData>()));
    EXPECT_EQ(second.syncState().getProgressEpoch(), backend.progress().epochOf(userId()));

    await(first.sync().run());
    EXPECT_EQ(values(first.rows<FavoritesTableData>()), values(std::vector{sharedFavourite(true)}));
    EXPECT_TRUE(first.rows<MistakesTableData>().empty());
}

// Whoever asked for the run hears nothing of a failed exchange: nothing to report, nothing changed.
TEST_F(TwoDevicesSyncTest, ABadReplyEndsTheRunQuietlyChangesNothingAndTheRowsGoOutNextTime)
{
    // A case fills either the canned reply or the connection fault and leaves the other empty.
    struct Case {
        const char *name;
        std::optional<FakeResponse> response;
        std::optional<ServerFault> fault;
    };
    const Case cases[] = {
        {"garbage", garbageApiReply(), {}},
        {"401", apiError(401), {}},
        {"500", apiError(500, "down"), {}},
        {"dropped connection", {}, ServerFault{ServerFault::Kind::DropConnection}},
    };
    // Leaves one clean row behind, so that a failed run which wrongly marks or drops synced rows
    // would be noticed.
    first.write(sharedFavourite(true));
    await(first.sync().run());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The number of requests so far serves as the value: 1 in the first case, then more as
        // requests add up, so the row changes between cases and is dirty again.
        first.write(mistakes(int(requestsTo(kDevicesSyncPath).size())));
        // An unchanged time afterwards means the next run asks from the same point and skips
        // nothing.
        const qint64 lastSync = first.syncState().getLastSyncAtMs();
        if (c.response)
            backend.respondNext(kDevicesSyncPath, *c.response);
        if (c.fault)
            server.setFault(kDevicesSyncPath, *c.fault);

        EXPECT_NO_THROW(await(first.sync().run()));
        server.clearFaults();

        EXPECT_TRUE(first.rows<MistakesTableData>().at(0).isDirty);
        EXPECT_TRUE(allClean(first.rows<FavoritesTableData>()));
        EXPECT_EQ(first.syncState().getLastSyncAtMs(), lastSync);
    }
    await(first.sync().run());
    EXPECT_TRUE(allClean(first.rows<MistakesTableData>()));
}

TEST_F(TwoDevicesSyncTest, AHungServerEndsTheRunSoLaterSyncsGoThrough)
{
    // Short enough for a test, long enough for a sound request on a loaded machine under the sanitizers.
    auto limited = makeApi(ApiRequestFrame::Settings{.apiHost = server.hostAndPort(),
                                                     .transferTimeout = std::chrono::seconds(2),
                                                     .deadline = std::chrono::seconds(4)});
    // Declared after the api it is built on, so it is destroyed first.
    SyncDevice device(*limited);
    device.write(sharedFavourite(true));
    server.setFault(kDevicesSyncPath, ServerFault{ServerFault::Kind::Stall});

    EXPECT_NO_THROW(await(device.sync().run()));
    server.clearFaults();
    // This run has to start afresh; if the stalled one still held the sync, the row would stay
    // dirty.
    await(device.sync().run());

    EXPECT_TRUE(allClean(device.rows<FavoritesTableData>()));
}

} // namespace
