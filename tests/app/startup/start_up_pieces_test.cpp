#include "app/platform/trusted_certificates.h"
#include "app/startup/splash_manager.h"
#include "engine/frame_gate.h"

#include <QFile>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <gtest/gtest.h>

namespace {

TEST(SplashManager, ASecondRemovalAllowsNothingTwice)
{
    engine::FrameGate gate;
    QSignalSpy allowed(&gate, &engine::FrameGate::firstFrameAllowed);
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
    ASSERT_EQ(shipped.size(), 1);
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

} // namespace
