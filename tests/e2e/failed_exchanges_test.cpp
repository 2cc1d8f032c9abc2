#include "account_fixture.h"
#include "account_steps.h"
#include "courses/screens/profile/sync_progress_settings_cubit.h"
#include "quiz/screens/quiz/questions_pager_cubit.h"

namespace e2e {
namespace {

using namespace tavrimo;
using testing_support::FakeRequest;
using testing_support::requestsTo;
using testing_support::ServerFault;

// A logged-in user whose server or network stops answering as it should.
class FailedExchangesTest : public AccountEndToEndTest {
protected:
    enum class Failure { loginForgotten, serverError, noConnection };

    void fail(Failure failure)
    {
        switch (failure) {
        case Failure::loginForgotten: {
            // The server ends the session: every request that needs the user is answered 401.
            QByteArray token;
            for (const FakeRequest &request : server.requests())
                if (!request.header("token").isEmpty())
                    token = request.header("token");
            ASSERT_FALSE(token.isEmpty());
            api.accounts().logout(token);
            break;
        }
        case Failure::serverError:
            server.setFault("/", {ServerFault::Kind::ServerErrorPage});
            break;
        case Failure::noConnection:
            server.setFault("/", {ServerFault::Kind::DropConnection});
            break;
        }
    }

    // Runs `step`, then waits until it has sent one more request to `path`.
    void expectRequest(const QByteArray &path, const std::function<void()> &step) const
    {
        const qsizetype before = requestsTo(server.requests(), path).size();
        step();
        waitUntil([&] { return requestsTo(server.requests(), path).size() > before; },
                  QStringLiteral("a request to ") + QString::fromLatin1(path));
    }
};

// Whatever the server or the network answers, every path that talks to it takes a failed exchange as one: none is
// reported as a crash.
TEST_F(FailedExchangesTest, AFailedExchangeIsNeverReportedAsACrash)
{
    const struct {
        const char *what;
        Failure failure;
    } cases[] = {
        {"the server forgot the login", Failure::loginForgotten},
        {"a server error", Failure::serverError},
        {"no connection", Failure::noConnection},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        server.clearFaults();
        const QString folder = served.scratch.filePath(QString::fromLatin1(c.what));
        ASSERT_TRUE(QDir().mkpath(folder));
        AppSession session({folder, server.hostAndPort(), caFile()});
        session.start();
        pickCourse(session, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
        signInByMouse(session, QStringLiteral("doctor@example.ru"),
                      QString::fromLatin1(testing_support::FakeAccounts::kCannedPassword));
        leaveToHome(session);
        session.click(QStringLiteral("Профиль"));
        session.click(QStringLiteral("Синхронизация прогресса"));
        auto &settings = session.holderOn<SyncProgressSettingsCubit>(
            session.waitForPage(QStringLiteral("SyncProgressSettingsPage")));
        // A folder without progress has the sync switched on by the home page's offer, which may still be reading;
        // the switch holds still while the login's sync runs.
        waitUntil([&] { return settings.syncEnabled() && !settings.syncInProgress(); },
                  QStringLiteral("the sync switched on by the offer, and the login's sync"));
        session.click(QStringLiteral("syncSwitch"));
        waitUntil([&] { return !settings.syncEnabled() && !settings.syncInProgress(); },
                  QStringLiteral("the sync switched off"));
        fail(c.failure);

        // The sync: switched on, on request, and after a progress change.
        expectRequest("/user_progress/sync", [&] { session.click(QStringLiteral("syncSwitch")); });
        waitUntil([&] { return settings.canSyncNow(); }, QStringLiteral("the first sync's end"));
        expectRequest("/user_progress/sync", [&] { session.click(QStringLiteral("syncNow")); });
        waitUntil([&] { return settings.canSyncNow(); }, QStringLiteral("the sync's end"));
        leaveToHome(session);
        expectRequest("/user_progress/sync", [&] {
            trainBlock(session, 1);
            QuestionsPagerCubit &pager = waitForQuizPager(session);
            const QuizStateInProgress quiz = runningQuiz(session);
            answerQuestionInView(pager, answerOf(quiz, quiz.currentQuestionId, false));
        });
        leaveToHome(session);

        // The streak's month, the exam statistics.
        expectRequest("/quiz_streak/month", [&] {
            session.click(QStringLiteral("Серия: 0"));
            session.click(QStringLiteral("Статистика за месяц"));
        });
        leaveToHome(session);
        expectRequest("/user_progress/exams_history", [&] {
            session.click(QStringLiteral("Режимы"));
            session.click(QStringLiteral("examStatisticsButton"));
        });
        leaveToHome(session);

        // The course's update, asked for in the profile; a return to the window, which checks the login.
        expectRequest("/tavrimo/velmora-ios-v1/main_map.bin", [&] {
            session.click(QStringLiteral("Профиль"));
            session.click(QStringLiteral("checkUpdates"));
        });
        expectRequest("/checkToken", [&] { session.returnToWindow(); });
        settleForPicture(session);
        expectNothingWentWrong(session);
    }
}

} // namespace
} // namespace e2e
