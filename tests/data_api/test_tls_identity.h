#pragma once

#include <QSslCertificate>
#include <QSslKey>

namespace testing_support {

// A self-signed certificate for 127.0.0.1 made at run time, so no key sits in the tree.
struct TestTlsIdentity {
    QSslCertificate certificate;
    QSslKey key;

    static const TestTlsIdentity &shared();
    // Makes the client side trust the certificate the way the application trusts its CA.
    static void trustInDefaultConfiguration();
};

} // namespace testing_support
