/*
 * Runs an AuthStateListener against the fixture's server and checks what it starts and stops as
 * the login state changes. AuthRepositoryImpl supplies the states, while counting fakes stand in
 * for the scheduler, the streak session and the device reports. The fakes are shared by the whole
 * test, so expectations read running totals, except the live device count, which goes down again
 * when a subscription ends. Each test holds the Subscription from run() while it changes the
 * state, then reads the fakes.
 */
#include "account/data/auth_repository_impl.h"
#include "account/data/auth_state_listener.h"
#include "data/user/repositories/user_settings_repository_impl.h"
#include "domain/progress_sync/request_sync_progress_interactor.h"
#include "server_api_fixture.h"
#include "streak/domain/streak_session.h"
#include "support/await.h"
#include "support/fake_crash_reporter.h"
#include "support/in_memory_key_value_box.h"

#include <QLoggingCategory>

namespace {

using namespace testing_support;
using namespace tavrimo;

struct CountingScheduler final : ProgressSyncScheduler {
    void notifyProgressChanged() override { ++debounced; }
    void requestImmediateSync() override { ++immediate; }
    int debounced = 0;
    int immediate = 0;
};

struct CountingStreak final : StreakSession {
    QCoro::Task<> loadStreak() override
    {
        ++loads;
        co_return;
    }
    void clearCachedStreak() override { ++clears; }
    int loads = 0;
    int clears = 0;
};

// Device-info reports that live as long as their subscription; failures are raised by hand.
struct DeviceReports {
    // Keeps only the latest error callback. The returned subscription captures this object, so it
    // must not outlive it.
    Subscription start(std::function<void(const std::exception &)> onError)
    {
        ++live;
        report = std::move(onError);
        return Subscription([this] { --live; });
    }
    int live = 0;
    std::function<void(const std::exception &)> report;
};

class AuthStateListenerTest : public ServerApiFixture {
protected:
    // Members are already built when this body runs, and awaiting the write puts the setting in
    // place before a test starts.
    AuthStateListenerTest() { await(settings.setProgressSyncEnabled(true)); }

    void login()
    {
        // A failed assertion leaves only this helper; the calling test carries on.
        ASSERT_TRUE(std::holds_alternative<LoginResultSuccess>(
            await(auth.login(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword)))));
    }

    // Order matters from here down: members are built top to bottom and later ones take references
    // to earlier ones. The listener comes last, so it is destroyed before everything it uses.
    InMemoryKeyValueBox userBox{QStringLiteral("user")};
    CachedUserStore users{userBox};
    AuthRepositoryImpl auth{*api, tokens, users};
    InMemoryKeyValueBox settingsBox{QStringLiteral("user_settings")};
    UserSettingsRepositoryImpl settings{settingsBox};
    CountingScheduler scheduler;
    RequestSyncProgressInteractor requests{auth, settings, scheduler};
    FakeCrashReporter crashReporter;
    CountingStreak streak;
    DeviceReports devices;
    AuthStateListener listener{{.auth = auth,
                                .crashReporter = crashReporter,
                                .syncRequests = requests,
                                .streak = streak,
                                .reportDeviceInfo = [this](std::function<void(const std::exception &)> onError) {
                                    return devices.start(std::move(onError));
                                }}};
};

TEST_F(AuthStateListenerTest, EachLoginStartsTheUsersWorkOnceAndLogoutStopsIt)
{
    Subscription running = listener.run();
    EXPECT_FALSE(listener.run().isActive()); // a second run adds no listener

    login();
    EXPECT_EQ(crashReporter.userId, QStringLiteral("42"));
    EXPECT_EQ(scheduler.immediate, 1);
    EXPECT_EQ(streak.loads, 1);
    EXPECT_EQ(devices.live, 1);

    await(auth.logout());
    EXPECT_EQ(crashReporter.userId, std::nullopt);
    EXPECT_EQ(streak.clears, 1);
    EXPECT_EQ(devices.live, 0);

    // Totals go from 1 to 2 with the second login, while live devices go 1, 0, 1. Had the repeated
    // state started the work again, the counts would be higher.
    login();
    EXPECT_TRUE(await(auth.checkAuthState()).isLoggedInOnline()); // the same state again starts nothing
    EXPECT_EQ(devices.live, 1);
    EXPECT_EQ(scheduler.immediate, 2);
    EXPECT_EQ(streak.loads, 2);

    // The user is still logged in here, so it is the cancel alone that ends the device reports.
    running.cancel();
    EXPECT_EQ(devices.live, 0);
    EXPECT_TRUE(listener.run().isActive()); // a fresh listener after the old one ended
}

TEST_F(AuthStateListenerTest, AnOfflineStartStartsNothingUntilTheServerConfirmsTheLogin)
{
    // This is the fixture's logIn(), not the login() above. With the cached user saved as well,
    // the offline repository can report a login without reaching a server.
    logIn();
    await(users.save(User{42, QString::fromLatin1(kEmail)}));
    const auto offlineApi = makeApi(QStringLiteral("127.0.0.1:1"), std::chrono::seconds(5));
    AuthRepositoryImpl offline(*offlineApi, tokens, users);
    AuthStateListener offlineListener{{.auth = offline,
                                       .crashReporter = crashReporter,
                                       .syncRequests = requests,
                                       .streak = streak,
                                       .reportDeviceInfo = [this](std::function<void(const std::exception &)> onError) {
                                           return devices.start(std::move(onError));
                                       }}};
    Subscription running = offlineListener.run();
    EXPECT_TRUE(await(offline.checkAuthState()).isLoggedIn());
    EXPECT_EQ(devices.live, 0);
    EXPECT_EQ(scheduler.immediate, 0);
    EXPECT_EQ(crashReporter.userId, std::nullopt);

    // Both listeners now run on the same fakes, so the counts going from 0 to 1 come from the
    // confirmed login.
    Subscription online = listener.run();
    EXPECT_TRUE(await(auth.checkAuthState()).isLoggedInOnline());
    EXPECT_EQ(devices.live, 1);
    EXPECT_EQ(scheduler.immediate, 1);
}

TEST_F(AuthStateListenerTest, AFailedDeviceReportIsLoggedAndTheReportsGoOn)
{
    // Static, because a lambda converts to Qt's plain function pointer only if it captures
    // nothing. It outlives one run, hence the clear.
    static QStringList lines;
    lines.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("tavrimo.account=true"));
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { lines.append(message); });
    Subscription running = listener.run();
    login();
    // The callback is set only once login has started the reports; calling it earlier would throw
    // std::bad_function_call.
    devices.report(std::runtime_error("offline"));
    // Handler and filter rules are process-wide, so both are put back before the checks.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    EXPECT_TRUE(lines.contains(QStringLiteral("Device sync failed: offline"))) << lines.join('\n').toStdString();
    EXPECT_EQ(devices.live, 1);
}

TEST_F(AuthStateListenerTest, LogoutClearsTheCrashReportUserEvenWhenTheServerIsGone)
{
    Subscription running = listener.run();
    login();
    // Set after login, so that only the logout request loses its connection.
    server.setFault("/logout", ServerFault{ServerFault::Kind::DropConnection});
    await(auth.logout());
    EXPECT_EQ(crashReporter.userId, std::nullopt);
    EXPECT_EQ(devices.live, 0);
}

} // namespace
