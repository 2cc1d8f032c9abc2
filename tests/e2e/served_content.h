#pragma once

#include "fake_server/fake_server.h"
#include "fake_server/test_certificate_authority.h"

#include <QString>
#include <QTemporaryDir>

namespace e2e {

// The fake server with the standard catalogue, listening, and its authority's certificate in a scratch
// folder, where the application's data folders go too.
class ServedContent {
public:
    ServedContent();

    // False when the scratch folder or the certificate could not be written.
    bool isReady() const { return m_ready; }
    QString caFile() const { return scratch.filePath(QStringLiteral("ca.pem")); }
    QString hostAndPort() const { return server.hostAndPort(); }

    QTemporaryDir scratch;
    testing_support::FakeServer server;

private:
    static const testing_support::TestCertificateAuthority &authority();

    bool m_ready = false;
};

} // namespace e2e
