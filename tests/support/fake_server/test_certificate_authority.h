#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>

namespace testing_support {

// A certificate and its private key, as the fake server presents them.
struct ServerIdentity {
    QSslCertificate certificate;
    QSslKey key;
};

// A throw-away certificate authority for the fake server. It is name-constrained to 127.0.0.1,
// so even a leaked key can vouch for nothing else.
class TestCertificateAuthority {
public:
    static TestCertificateAuthority generate();

    // Reuses "ca.pem" and "ca.key" in the folder when both are there, else generates and saves
    // them, so that a running application keeps trusting a restarted server.
    static TestCertificateAuthority loadOrCreate(const QString &folder);

    QSslCertificate certificate() const;
    QByteArray certificatePem() const { return certificatePem_; }

    // A fresh certificate for 127.0.0.1 (IP subject alternative name), signed by this authority.
    ServerIdentity issueServerIdentity() const;

private:
    TestCertificateAuthority(QByteArray certificatePem, QByteArray keyPem);

    QByteArray certificatePem_;
    QByteArray keyPem_;
};

// Trusts the authority the way the application trusts its shipped certificate: added on top of the
// default TLS configuration, which is left as it is. Verification stays on.
QSslConfiguration trustingAuthority(const QSslCertificate &authority);

} // namespace testing_support
