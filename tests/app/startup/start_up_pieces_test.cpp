/*
 * Tests three start-up pieces by themselves: the gate that holds back the first frame, the adding
 * of trusted certificates, and the time limit on ending a session at quit. The certificate test
 * changes the default SSL configuration of the whole process. The quit test runs on virtual time,
 * with a gate acting as the server's answer.
 */
#include "app/platform/trusted_certificates.h"
#include "app/startup/session_end_on_quit.h"
#include "app/startup/splash_manager.h"
#include "engine/frame_gate.h"
#include "support/test_gate.h"
#include "support/virtual_timer_source.h"

#include <QFile>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(SplashManager, ASecondRemovalAllowsNothingTwice)
{
    engine::FrameGate gate;
    QSignalSpy allowed(&gate, &engine::FrameGate::firstFrameAllowed);
    // The gate is passed here but not to removeSplash(), so the manager has to remember it between
    // the calls.
    tavrimo::SplashManager::deferSplash(gate);
    EXPECT_TRUE(gate.isDeferred());

    tavrimo::SplashManager::removeSplash();
    tavrimo::SplashManager::removeSplash();

    EXPECT_FALSE(gate.isDeferred());
    EXPECT_EQ(allowed.count(), 1);
}

TEST(TrustedCertificates, AddsTheShippedCertificateOnTopOfThePlatformRoots)
{
    QFile pem(QStringLiteral(":/assets/certificates/letsencrypt_ca.pem"));
    ASSERT_TRUE(pem.open(QIODevice::ReadOnly));
    const QList<QSslCertificate> shipped = QSslCertificate::fromData(pem.readAll());
    // Exactly one certificate, so that first() below covers the whole file. Unreadable data would
    // give an empty list and stop the test here.
    ASSERT_EQ(shipped.size(), 1);
    // Taken before the addition, to show below that the list was extended and not replaced.
    const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();

    tavrimo::addTrustedCertificates(shipped.first().toPem());

    const QList<QSslCertificate> trusted = QSslConfiguration::defaultConfiguration().caCertificates();
    EXPECT_TRUE(trusted.contains(shipped.first()));
    for (const QSslCertificate &root : system)
        EXPECT_TRUE(trusted.contains(root));
}

TEST(TrustedCertificates, RejectsBytesWithoutACertificate)
{
    EXPECT_THROW(tavrimo::addTrustedCertificates("not a certificate"), std::runtime_error);
}

// The quit waits for the server to end the login, up to 2 s: an answer within them is awaited, and a server that
// answers later costs the quit those 2 s and no more.
TEST(SessionEndOnQuit, TheQuitWaitsTwoSecondsForTheServerAndNoLonger)
{
    const struct {
        const char *name;
        std::chrono::milliseconds answeredAfter; // the time passed before the server answers, if it answers
        bool answers;
    } cases[] = {
        {"answered at 1.9 s", 1900ms, true},
        {"no answer at 2.0 s", 2000ms, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestGate server;
        tavrimo::VirtualTimerSource timers;
        bool ended = false;
        // The lambda captures nothing: parameters are kept in the coroutine frame, while captures
        // would be gone with the temporary lambda at the end of this statement.
        auto quitting = [](QCoro::Task<> ending, bool &into) -> QCoro::Task<> {
            co_await std::move(ending);
            into = true;
        }(tavrimo::endSessionWithinQuitBudget(server.passage(), timers), ended);

        // Stops 1 ms short of the case's time, at 1899 ms or 1999 ms, where the quit must still be
        // waiting.
        timers.advance(c.answeredAfter - 1ms);
        // Real time for queued events, so that an end that came too early has the chance to show.
        QTest::qWait(20);
        EXPECT_FALSE(ended) << "the quit stopped waiting early";
        // In the first case the clock stays at 1900 ms and the opened gate ends the wait; in the
        // second the gate stays closed and reaching 2000 ms ends it.
        timers.advance(1ms);
        if (c.answers)
            server.open();
        EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }, 5000)) << "the quit waits on";
    }
}

} // namespace
