#include "account/data/auth_repository_impl.h"
#include "account_fixture.h"
#include "account_steps.h"
#include "app/services/app_services.h"
#include "common/reactive/first_value.h"
#include "components/navigation/navigator.h"
#include "courses/screens/packs/learn_questions_cubit.h"
#include "courses/screens/profile/sync_progress_settings_cubit.h"
#include "data/proto/api_account.pb.h"
#include "domain/repositories/questions_repository.h"
#include "domain/repositories/user_data/favorites_repository.h"
#include "support/await.h"

using testing_support::await;

namespace e2e {
namespace {

using namespace tavrimo;

const CourseId kSharedCourse{QStringLiteral("cardiology")};
const QString kEmail = QStringLiteral("two.devices@example.ru");
const QString kPassword = QStringLiteral("Tw0-devices!");
const QSet<int> kFirstDeviceMistakes{1, 6, 13};

// One account on two devices: two data folders of their own against one fake server.
class TwoDevicesTest : public AccountEndToEndTest {
protected:
    TwoDevicesTest() { EXPECT_TRUE(QDir().mkpath(secondFolder())); }

    QString secondFolder() const { return served.scratch.filePath(QStringLiteral("second")); }
    AppSession::Options secondDevice() const { return {secondFolder(), server.hostAndPort(), caFile()}; }

    // The course's home page of a new device, with the course picked and downloaded.
    static void pickCardiology(AppSession &session)
    {
        pickCourse(session, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
    }

    // The second block, questions 101 to 120.
    static RangeQuestionsPackPtr secondBlock(AppSession &session)
    {
        const QList<RangeQuestionsPackPtr> blocks =
            await(session.services().questionsRepository().loadRangeQuestionPacks());
        if (blocks.size() != 2)
            throw std::runtime_error("The course should have two blocks");
        return blocks.at(1);
    }

    static QSet<QuestionId> favourites(AppSession &session)
    {
        return await(firstValue(session.services().favoritesRepository().favorites(kSharedCourse)));
    }

    // Профиль, "Синхронизация прогресса", "Синхронизировать сейчас": waits until that sync has run.
    void syncNow(AppSession &session)
    {
        session.click(QStringLiteral("Профиль"));
        session.click(QStringLiteral("Синхронизация прогресса"));
        auto &settings = session.holderOn<SyncProgressSettingsCubit>(
            session.waitForPage(QStringLiteral("SyncProgressSettingsPage")));
        const qsizetype before = syncRequests();
        session.click(QStringLiteral("syncNow"));
        waitUntil([&] { return syncRequests() > before && !settings.syncInProgress(); }, QStringLiteral("the sync"));
        goBack(session);
    }

    // The push-token sources of the device reports the server received.
    QList<proto::api::PushTokenProvider> reportedPushProviders() const
    {
        QList<proto::api::PushTokenProvider> providers;
        for (const testing_support::FakeRequest &request :
             testing_support::requestsTo(server.requests(), "/devices/sync")) {
            proto::api::DeviceInfoSyncRequest report;
            EXPECT_TRUE(report.ParseFromArray(request.body.constData(), int(request.body.size())));
            providers << report.pushtokenprovider();
        }
        return providers;
    }

    qsizetype syncRequests() const
    {
        return testing_support::requestsTo(server.requests(), "/user_progress/sync").size();
    }
};

TEST_F(TwoDevicesTest, ProgressFavouritesAndTheStreakDayFollowTheAccountAndLoggingOutOfOneLeavesTheOther)
{
    QHash<QString, QString> firstKeychain;
    QSet<QuestionId> starred;
    User user;
    {
        // The first device: a new user picks the course and registers with the code the server mailed.
        AppSession first(options());
        first.start();
        pickCardiology(first);
        user = registerByMouse(first, kEmail, kPassword, [&] { return mailedCode(kEmail); });
        EXPECT_EQ(user.email, kEmail);
        // No push channel answers here, and the device's report says so.
        waitUntil([&] { return !reportedPushProviders().isEmpty(); }, QStringLiteral("the device's report"));
        for (const proto::api::PushTokenProvider provider : reportedPushProviders())
            EXPECT_EQ(provider, proto::api::NOT_ALLOWED);
        leaveToHome(first);

        // Trains the second block with three mistakes and stars a question of it in the detailed results.
        trainBlock(first, secondBlock(first)->start());
        answerAll(first, waitForQuizPager(first), kFirstDeviceMistakes);
        first.waitForPage(QStringLiteral("QuizResultsPage"));
        first.click(QStringLiteral("Посмотреть ответы"));
        first.waitForPage(QStringLiteral("DetailedResultsPage"));
        first.waitForShown(QStringLiteral("favoriteButton"));
        first.click(*topmostStar(first));
        waitUntil([&] { return favourites(first).size() == 1; }, QStringLiteral("the starred question"));
        starred = favourites(first);
        leaveToHome(first);

        // Finishes the day's streak exam, which the server counts.
        first.click(QStringLiteral("Серия: 0"));
        first.waitForPage(QStringLiteral("StreakPage"));
        first.click(QStringLiteral("startExam"));
        answerAll(first, waitForQuizPager(first));
        first.waitForPage(QStringLiteral("StreakQuizResultPage"));
        waitUntil([&] { return api.streak().daysOf(qint32(user.userId)).contains(QDate::currentDate()); },
                  QStringLiteral("the streak day on the server"));
        leaveToHome(first);

        syncNow(first);
        firstKeychain = first.keychain().entries;
        expectNothingWentWrong(first);
    }
    {
        // The second device: the same account logs in and finds the first one's work.
        AppSession second(secondDevice());
        second.start();
        pickCardiology(second);
        EXPECT_EQ(signInByMouse(second, kEmail, kPassword), user);
        leaveToHome(second);
        second.waitForShown(QStringLiteral("Серия: 1"));
        waitUntil([&] { return favourites(second) == starred; }, QStringLiteral("the favourite from the first device"));
        LearnQuestionsCubit &blockPage = openBlock(second, secondBlock(second)->start());
        waitUntil([&] { return blockPage.mistakesQuestions() == 3; }, QStringLiteral("the block's mistakes"));
        waitUntil([&] { return blockPage.favoritesQuestions() == 1; }, QStringLiteral("the block's favourite"));

        // A change the server does not take: logging out asks before it is thrown away.
        server.setFault("/user_progress/sync", {testing_support::ServerFault::Kind::ServerErrorPage});
        second.waitForShown(QStringLiteral("favoriteButton"));
        second.click(*topmostStar(second));
        waitUntil([&] { return favourites(second) != starred; }, QStringLiteral("the changed star"));
        leaveToHome(second);
        second.click(QStringLiteral("Профиль"));
        second.click(QStringLiteral("signOut"));
        second.waitForPage(QStringLiteral("DiscardUnsentProgressDialog"));
        second.click(QStringLiteral("discard"));
        waitUntil(
            [&] { return second.services().authRepository().currentAuthState().status == AuthStatus::notLoggedIn; },
            QStringLiteral("the logout"));
        waitUntil([&] { return favourites(second).isEmpty(); }, QStringLiteral("the local progress wiped"));
        EXPECT_TRUE(second.keychain().entries.isEmpty()) << "the token stays in the keychain";
        server.clearFaults();
        expectNothingWentWrong(second);
    }
    {
        // The first device again: still logged in, its progress and the account's untouched.
        AppSession first({dataFolder(), server.hostAndPort(), caFile(), firstKeychain});
        first.start();
        EXPECT_EQ(waitForOnlineLogin(first), user);
        first.waitForShown(QStringLiteral("Серия: 1"));
        syncNow(first);
        EXPECT_EQ(favourites(first), starred);
        LearnQuestionsCubit &blockPage = openBlock(first, secondBlock(first)->start());
        waitUntil([&] { return blockPage.mistakesQuestions() == 3; }, QStringLiteral("the block's mistakes"));
        expectNothingWentWrong(first);
    }
}

} // namespace
} // namespace e2e
