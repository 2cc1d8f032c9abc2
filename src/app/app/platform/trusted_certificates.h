#pragma once

#include <QByteArray>
#include <QSslConfiguration>

namespace tavrimo {

// The configuration with PEM certificate authorities added on top of the platform's roots. Reading
// the roots means parsing every file of the system's store, so start-up does it off the UI thread.
// Throws std::runtime_error when the bytes hold no certificate.
QSslConfiguration withTrustedCertificates(QSslConfiguration configuration, const QByteArray &pem);

// The same, applied to the process-wide default TLS configuration.
void addTrustedCertificates(const QByteArray &pem);

} // namespace tavrimo
