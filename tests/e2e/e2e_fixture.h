#pragma once

#include "app_session.h"
#include "fake_server/content_store.h"
#include "fake_server/fake_server.h"
#include "fake_server/standard_content.h"
#include "user_steps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace e2e {

// A data folder of its own and the fake server with the standard catalogue, for each test.
class EndToEndTest : public ::testing::Test {
protected:
    static const testing_support::TestCertificateAuthority &authority()
    {
        static const auto ca = testing_support::TestCertificateAuthority::generate();
        return ca;
    }

    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        ASSERT_TRUE(QDir().mkpath(dataFolder()));
        QFile ca(caFile());
        ASSERT_TRUE(ca.open(QIODevice::WriteOnly));
        ca.write(authority().certificatePem());
        ca.close();
        testing_support::mountContent(server, testing_support::standardContent());
        server.listen();
    }

    QString dataFolder() const { return scratch.filePath(QStringLiteral("data")); }
    QString caFile() const { return scratch.filePath(QStringLiteral("ca.pem")); }
    AppSession::Options options() const { return {dataFolder(), server.hostAndPort(), caFile()}; }

    QTemporaryDir scratch;
    testing_support::FakeServer server{authority()};
};

} // namespace e2e
