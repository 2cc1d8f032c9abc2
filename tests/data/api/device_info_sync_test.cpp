/*
 * Runs the interactor that reports device information, against the fixture's fake backend. A test
 * starts it, changes the course or the push token, and then turns the event loop until the
 * expected requests or errors have come. The request bodies, in order of arrival, show when a
 * report is made and which values it carries.
 */
#include "account/data/device_info_sync_interactor.h"
#include "common/reactive/value_subject.h"
#include "data/device/device_info_provider_impl.h"
#include "data/device/device_push_token_info_storage_impl.h"
#include "device_id/device_id_plugin.h"
#include "server_api_fixture.h"
#include "support/await.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using namespace testing_support;

const QByteArray kDevicePath = "/devices/sync";

// Keeps the course in memory: an update goes straight into the subject whose stream the interactor
// receives, beginning with no course.
class CurrentCourse final : public CourseUserDataRepository {
public:
    Stream<std::optional<CourseId>> defaultCourseId() override { return current.stream(); }
    QCoro::Task<> updateDefaultCourseId(CourseId courseId) override
    {
        current.add(std::move(courseId));
        co_return;
    }

    ValueSubject<std::optional<CourseId>> current{std::nullopt};
};

struct TimeZonePlugin final : DeviceIdPlugin {
    QCoro::Task<QString> getDeviceId() override { co_return QString(); }
    QCoro::Task<std::optional<QString>> getTimezoneIana() override { co_return zone; }
    // Public so that a test can change it, which has to happen before start to affect the first
    // report.
    std::optional<QString> zone = QStringLiteral("Europe/Moscow");
};

class DeviceInfoSyncTest : public ServerApiFixture {
protected:
    DeviceInfoSyncTest() { token = logIn(); }

    Subscription start()
    {
        return interactor.run([this](const std::exception &error) { errors << QString::fromUtf8(error.what()); });
    }
    void setCourse(const char *id) { await(courses.updateDefaultCourseId(CourseId{QString::fromLatin1(id)})); }

    // The device reports the server received, once `count` requests arrived or failed and a quiet
    // moment passed without more.
    QList<proto::api::DeviceInfoSyncRequest> reports(qsizetype count)
    {
        QDeadlineTimer deadline(10'000);
        // A request that is answered with an error adds two to this sum, one as a request and one
        // as an error, so callers must count both.
        while (requestsTo(kDevicePath).size() + errors.size() < count && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Gives surplus reports time to show up; without it, the size checks could pass before an
        // unwanted extra request arrived. It also lets the error of a request that has just
        // arrived reach the callback.
        QDeadlineTimer quiet(300);
        while (!quiet.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QList<proto::api::DeviceInfoSyncRequest> bodies;
        for (const FakeRequest &request : requestsTo(kDevicePath))
            bodies << bodyOf<proto::api::DeviceInfoSyncRequest>(request);
        return bodies;
    }

    QByteArray token;
    CurrentCourse courses;
    TimeZonePlugin plugin;
    DeviceInfoProviderImpl deviceInfo{plugin, deviceIds};
    DevicePushTokenInfoStorageImpl pushTokens;
    // Dereferences api while the fixture is being constructed, so the base class must have created
    // it by then. The other arguments are declared above, so they are built earlier and destroyed
    // later than the interactor.
    DeviceInfoSyncInteractor interactor{*api, courses, deviceInfo, pushTokens};
    QStringList errors;
};

TEST_F(DeviceInfoSyncTest, WithoutACourseOrTokenOneReportIsMadeAtTheStart)
{
    const Subscription reporting = start();

    const auto sent = reports(1);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].deviceuid(), kDeviceId);
    EXPECT_EQ(sent[0].currentcourseid(), "");
    EXPECT_EQ(sent[0].pushtoken(), "");
    EXPECT_EQ(sent[0].timezone(), "Europe/Moscow");
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DeviceInfoSyncTest, OnlyAChangedCourseOrTokenMakesAnotherReport)
{
    const Subscription reporting = start();
    ASSERT_EQ(reports(1).size(), 1);

    setCourse("cardio");
    ASSERT_EQ(reports(2).size(), 2);
    // The same course again must add nothing. The third report comes from the token save below,
    // which changes the provider although there is still no token.
    setCourse("cardio");
    await(pushTokens.save({std::nullopt, DevicePushTokenProvider::notAllowed}));
    const auto sent = reports(3);
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[2].currentcourseid(), "cardio");
    EXPECT_EQ(sent[2].pushtokenprovider(), proto::api::NOT_ALLOWED);

    await(pushTokens.save({std::nullopt, DevicePushTokenProvider::notAllowed}));
    // Three requests are already there, so this call just waits out the quiet time and shows that
    // an equal token brings no fourth.
    EXPECT_EQ(reports(3).size(), 3);
}

TEST_F(DeviceInfoSyncTest, ChangesWhileAReportIsInFlightAreSentOnceAsTheLatest)
{
    const Subscription reporting = start();
    setCourse("a");
    setCourse("b");
    setCourse("c");

    const auto sent = reports(2);
    // The first report left before a course was set. Of the three changes made during it, a and b
    // are skipped and one further report carries c.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].currentcourseid(), "");
    EXPECT_EQ(sent[1].currentcourseid(), "c");
}

TEST_F(DeviceInfoSyncTest, AnEmptyTimeZoneIsReportedAsUtc)
{
    plugin.zone = QString();
    const Subscription reporting = start();
    const auto sent = reports(1);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].timezone(), "UTC");
}

TEST_F(DeviceInfoSyncTest, AFailedReportGoesToTheCallbackAndTheNextChangeReportsAgain)
{
    // Queued before start, because the first report is made without any change to wait for.
    backend.respondNext(kDevicePath, apiError(500, "down"));
    const Subscription reporting = start();
    reports(1);
    ASSERT_EQ(errors.size(), 1);

    setCourse("cardio");
    // Three is the failed request, its error and the new request; the list itself holds just the
    // two requests.
    const auto sent = reports(3);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].currentcourseid(), "cardio");
}

TEST_F(DeviceInfoSyncTest, NothingIsReportedAfterTheSubscriptionEnds)
{
    Subscription reporting = start();
    ASSERT_EQ(reports(1).size(), 1);
    reporting.cancel();

    setCourse("cardio");
    // The first request already meets the count, so this waits out the quiet time, in which the
    // course change must send nothing.
    EXPECT_EQ(reports(1).size(), 1);
}

} // namespace
