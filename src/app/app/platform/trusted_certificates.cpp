#include "app/platform/trusted_certificates.h"

#include <QSslCertificate>
#include <stdexcept>

namespace tavrimo {

QSslConfiguration withTrustedCertificates(QSslConfiguration configuration, const QByteArray &pem)
{
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(pem, QSsl::Pem);
    if (certificates.isEmpty())
        throw std::runtime_error("No certificate in the trusted certificate file");
    // An explicit list turns off Qt's on-demand loading of the system roots, so they are
    // written into the list first.
    QList<QSslCertificate> authorities = configuration.caCertificates();
    if (authorities.isEmpty())
        authorities = QSslConfiguration::systemCaCertificates();
    for (const QSslCertificate &certificate : certificates) {
        if (!authorities.contains(certificate))
            authorities.append(certificate);
    }
    configuration.setCaCertificates(authorities);
    return configuration;
}

void addTrustedCertificates(const QByteArray &pem)
{
    QSslConfiguration::setDefaultConfiguration(withTrustedCertificates(QSslConfiguration::defaultConfiguration(), pem));
}

} // namespace tavrimo
