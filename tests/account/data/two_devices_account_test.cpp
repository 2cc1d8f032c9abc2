/*
 * Runs two full client installations against one fake API server and checks how progress, streak
 * and logout behave when both use the same account. An installation owns its storage, database and
 * API client, so the server is the only way for data to pass from one to the other. The test
 * registers and verifies an account on the first device, uploads from it, downloads on the second,
 * then logs the second out while it holds an unsent change. Login has to come before a sync,
 * because it attaches the user id to the device's progress.
 */
#include "account/data/auth_repository_impl.h"
#include "data/db/schema/progress_rows.h"
#include "data/progress_sync/progress_sync_channels.h"
#include "data/user/repositories/user_settings_repository_impl.h"
#include "domain/progress_sync/logout_interactor.h"
#include "server_api_fixture.h"
#include "streak/data/streak_repository_impl.h"
#include "support/await.h"
#include "support/folder_token_entry.h"
#include "support/in_memory_key_value_box.h"
#include "sync_device.h"

#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using namespace testing_support;

const CourseId kCourse{QStringLiteral("cardio")};

FavoritesTableData favourite(int questionId)
{
    // Only the question id varies, so a row is recognised by that number alone in the checks
    // below.
    return {0, true, questionId, kCourse, true, false};
}

// One installation: its own folder and database, secure store, boxes and API client; the
// login, progress sync, streak and logout wired as the application wires them.
class Installation {
public:
    // The API client needs this installation's own token provider, so the caller passes a factory
    // instead of a finished client. Members are initialised in declaration order, which is why
    // tokens stands above api, and api above auth and device.
    explicit Installation(const std::function<std::unique_ptr<ServerApiImpl>(AuthTokenProvider &)> &makeApi)
        : api(makeApi(tokens)),
          device(*api)
    {
        // The device starts without a user; login() attaches one when the account has an id to
        // give.
        device.logOut();
        await(settings.setProgressSyncEnabled(true));
    }

    QCoro::Task<LoginResult> login(QString email, QString password)
    {
        auto logging = auth.login(std::move(email), std::move(password));
        const LoginResult result = co_await std::move(logging);
        // A refused login leaves the device as it was, and the user id is read only once the
        // repository reports a login.
        if (auth.isLoggedIn())
            device.logIn(auth.userId());
        co_return result;
    }
    QCoro::Task<bool> logout()
    {
        auto ending = logoutInteractor.run();
        const bool ended = co_await std::move(ending);
        // The device drops its user only if the account really is logged out, whatever the
        // interactor returned.
        if (!auth.isLoggedIn())
            device.logOut();
        co_return ended;
    }
    std::vector<FavoritesTableData> favourites() { return device.rows<FavoritesTableData>(); }

    engine::BinaryMessenger messenger;
    InMemorySecureStorage secrets{messenger};
    FolderTokenEntry tokenEntry;
    AuthTokenProviderImpl tokens{secrets.channel(), tokenEntry};
    std::unique_ptr<ServerApiImpl> api;
    InMemoryKeyValueBox userBox{QStringLiteral("user")};
    CachedUserStore users{userBox};
    AuthRepositoryImpl auth{*api, tokens, users};
    SyncDevice device;
    InMemoryKeyValueBox settingsBox{QStringLiteral("user_settings")};
    UserSettingsRepositoryImpl settings{settingsBox};
    InMemoryKeyValueBox streakCacheBox{QStringLiteral("streak_cache")};
    InMemoryKeyValueBox streakBox{QStringLiteral("streak_box")};
    StreakDayCache streakCache{streakCacheBox, &QDate::currentDate};
    PendingStreakFinishStore pendingStreak{streakBox};
    StreakRepositoryImpl streak{
        {.api = *api, .login = auth, .cache = streakCache, .pending = pendingStreak, .today = &QDate::currentDate}};
    // Counts how often the logout asked about unsent progress. The answer below is yes each time,
    // so a logout here is never stopped by the question.
    int discardQuestions = 0;
    // Declared last because it is built from the settings, device and account above. The account
    // is passed twice, filling two separate roles.
    LogoutInteractor logoutInteractor{{settings,
                                       {createProgressSyncChannels(device.db()), device.syncState(), device.queue()},
                                       device.sync(),
                                       auth,
                                       auth,
                                       [this]() -> QCoro::Task<std::optional<bool>> {
                                           ++discardQuestions;
                                           co_return true;
                                       },
                                       device.wallClock()}};
};

class TwoDevicesAccountTest : public ServerApiFixture {
protected:
    TwoDevicesAccountTest()
    {
        // The streak repository takes its day from the system clock, so the server side is set to
        // the same day.
        today = QDate::currentDate();
        backend.accounts().codeSent = [this](const QString &, const QString &code) { mailedCode = code; };
    }

    std::unique_ptr<Installation> install()
    {
        // Both installations share the fixture's server address, roots, device ids and app info;
        // only the token provider differs. The date is read through the fixture at call time.
        return std::make_unique<Installation>([this](AuthTokenProvider &tokens) {
            return std::make_unique<ServerApiImpl>(ApiRequestFrame::Settings{.apiHost = server.hostAndPort()},
                                                   trustedRoots, deviceIds, appInfo, tokens, [this] { return today; });
        });
    }

    QString mailedCode;
};

TEST_F(TwoDevicesAccountTest, ProgressAndStreakFollowTheAccountAndLogoutLeavesTheOtherDeviceAlone)
{
    const QString email = QStringLiteral("two-devices@example.ru");
    const QString password = QStringLiteral("long-password-1");
    const auto first = install();

    ASSERT_EQ(await(first->auth.registration(email, password)), RegistrationResult::verificationRequired);
    ASSERT_FALSE(mailedCode.isEmpty());
    ASSERT_EQ(await(first->auth.verifyEmail(email, mailedCode.toInt())), VerifyEmailResult::success);
    ASSERT_TRUE(std::holds_alternative<LoginResultSuccess>(await(first->login(email, password))));

    first->device.write(favourite(7));
    const QString day = streakDateText(QDate::currentDate());
    EXPECT_EQ(await(first->streak.finishStreakDay(QStringLiteral("day-1"), day)).result, FinishStreakDayResult::added);
    // Uploads favourite 7, so that the second installation has something to fetch.
    await(first->device.sync().run());

    const auto second = install();
    ASSERT_TRUE(std::holds_alternative<LoginResultSuccess>(await(second->login(email, password))));
    await(second->device.sync().run());
    // The second database began empty, so question 7 can only have come through the server.
    ASSERT_EQ(second->favourites().size(), 1u);
    EXPECT_EQ(second->favourites().front().questionId, 7);
    const std::optional<Streak> streak = await(second->streak.getStreak());
    ASSERT_TRUE(streak);
    EXPECT_EQ(streak->currentStreak, 1);
    EXPECT_EQ(streak->streakStatus, StreakStatus::todayCompleted);

    // A change the server cannot take: the logout asks before it throws it away.
    second->device.write(favourite(23));
    // The 503 answers one sync request. Favourite 23 therefore stays unsent when the logout tries
    // to upload it, and the question counter goes from 0 to 1.
    backend.respondNext("/user_progress/sync", apiError(503));
    EXPECT_TRUE(await(second->logout()));
    EXPECT_EQ(second->discardQuestions, 1);
    EXPECT_FALSE(second->auth.isLoggedIn());
    EXPECT_TRUE(second->favourites().empty());
    EXPECT_TRUE(second->secrets.entries.isEmpty());

    // The first device is still logged in with its progress, and the server still has it.
    EXPECT_TRUE(await(first->auth.checkAuthState()).isLoggedInOnline());
    await(first->device.sync().run());
    // One row with id 7 shows two things: the first device kept its progress, and the discarded 23
    // never reached the server, or this sync would have brought it.
    ASSERT_EQ(first->favourites().size(), 1u);
    EXPECT_EQ(first->favourites().front().questionId, 7);
    EXPECT_EQ(first->discardQuestions, 0);
}

} // namespace
