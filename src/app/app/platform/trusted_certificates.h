#pragma once

#include <QByteArray>

namespace tavrimo {

// Adds PEM certificate authorities to the process-wide default TLS configuration, on top of the
// platform's roots. Throws std::runtime_error when the bytes hold no certificate.
void addTrustedCertificates(const QByteArray &pem);

} // namespace tavrimo
