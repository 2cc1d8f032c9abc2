#include "account_fixture.h"
#include "account_steps.h"
#include "data/kv/key_value_box.h"
#include "fake_server/api/fake_accounts.h"
#include "support/await.h"
#include "user_steps.h"

namespace e2e {
namespace {

using testing_support::await;

// The number the driver printed after `what`; -1 when it printed none.
int count(const QByteArray &output, const QByteArray &what)
{
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith(what + ' '))
            return line.mid(what.size() + 1).toInt();
    }
    return -1;
}

// A folder logged in, with answered questions, whose progress-sync offer was never settled (the program was killed
// while it showed) starts on a machine whose GUI thread falls behind the frames the render thread swaps: one offer
// comes, its "Позже" is written once, and no other offer follows.
TEST_F(AccountEndToEndTest, AnUnsettledOfferComesOnceWhileTheGuiThreadFallsBehindTheFrames)
{
    QHash<QString, QString> keychain;
    {
        AppSession first(options());
        first.start();
        pickCourse(first, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
        signInByMouse(first, QStringLiteral("doctor@example.ru"),
                      QString::fromLatin1(testing_support::FakeAccounts::kCannedPassword));
        leaveToHome(first);
        trainBlock(first, 1);
        answerAll(first, waitForQuizPager(first));
        first.waitForPage(QStringLiteral("QuizResultsPage"));
        leaveToHome(first);
        // As a kill while the offer showed leaves it: never answered, synchronisation off.
        tavrimo::KeyValueBox &settings = first.box(QStringLiteral("user_settings"));
        await(settings.remove(QStringLiteral("syncOfferDialogShown")));
        await(settings.remove(QStringLiteral("isProgressSyncEnabled")));
        keychain = first.keychain().entries;
        first.quit();
    }

    QStringList arguments{dataFolder(), server.hostAndPort(), caFile()};
    for (auto entry = keychain.cbegin(); entry != keychain.cend(); ++entry)
        arguments.append(entry.key() + u'=' + entry.value());
    Driver slow(QStringLiteral(E2E_RENDER_THREAD_DRIVER), arguments);
    slow.waitForEnd(kPatience + 60s);
    ASSERT_TRUE(slow.process.exitStatus() == QProcess::NormalExit && slow.process.exitCode() == 0)
        << slow.errors.toStdString();
    const QByteArray &said = slow.output;
    EXPECT_GT(count(said, "frames swapped while busy"), 1) << "the render thread swaps frames on its own";
    EXPECT_EQ(count(said, "offers shown"), 1) << said.toStdString();
    EXPECT_EQ(count(said, "offer writes"), 1) << said.toStdString();
    EXPECT_EQ(count(said, "offers after the answer"), 0) << said.toStdString();
}

} // namespace
} // namespace e2e
