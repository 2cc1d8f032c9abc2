/*
 * Creates a self-signed certificate and key with OpenSSL and hands them to Qt through PEM text.
 * The result is made once per process and shared, so the certificate the server presents is the
 * very one the client side is told to trust.
 */
#include "test_tls_identity.h"

#include <QSslConfiguration>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace testing_support {

namespace {

// Turns an OpenSSL free function into a stateless deleter type, so the pointers below release
// their objects also when check throws.
template <auto Free>
struct Deleter {
    template <typename T>
    void operator()(T *pointer) const { Free(pointer); }
};

using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO_free>>;

void check(bool ok, const char *what)
{
    if (!ok)
        throw std::runtime_error(std::string("test certificate: ") + what);
}

QByteArray pem(const std::function<int(BIO *)> &write)
{
    const BioPtr bio(BIO_new(BIO_s_mem()));
    check(write(bio.get()) == 1, "PEM output");
    // BIO_get_mem_data points this into the BIO's own memory, so the bytes are copied before the
    // BIO is freed on return.
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, int(size));
}

void addExtension(X509 *certificate, int nid, const char *value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is both issuer and subject, because it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    check(extension != nullptr, "extension");
    // X509_add_ext stores a copy, so the extension made here still has to be freed.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

TestTlsIdentity makeIdentity()
{
    const KeyPtr key(EVP_EC_gen("P-256"));
    check(key != nullptr, "key");

    const CertPtr certificate(X509_new());
    // Versions count from zero, so 2 means X.509 v3, which extensions require.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Starting an hour in the past tolerates small clock differences; the end lies 7 days, or
    // 604,800 seconds, ahead.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 7 * 24 * 3600);
    // Points into the certificate, so the entry added next changes its subject in place. The
    // issuer is set from it afterwards.
    X509_NAME *name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("127.0.0.1"), -1,
                               -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    // Marks the certificate as an authority, so it can be its own trust anchor.
    addExtension(certificate.get(), NID_basic_constraints, "critical,CA:TRUE");
    // Clients connect by address, and an IP entry is what that address is matched against.
    addExtension(certificate.get(), NID_subject_alt_name, "IP:127.0.0.1");
    // Signing comes last, since the signature covers all fields and extensions set above.
    check(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "signature");

    const QByteArray certificatePem = pem([&](BIO *bio) { return PEM_write_bio_X509(bio, certificate.get()); });
    const QByteArray keyPem = pem([&](BIO *bio) {
        return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    return {QSslCertificate(certificatePem, QSsl::Pem), QSslKey(keyPem, QSsl::Ec, QSsl::Pem)};
}

} // namespace

const TestTlsIdentity &TestTlsIdentity::shared()
{
    // Initialised on the first call, and only once even with several threads.
    static const TestTlsIdentity identity = makeIdentity();
    return identity;
}

void TestTlsIdentity::trustInDefaultConfiguration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(shared().certificate);
    // Affects configurations taken from the default after this point, so it has to run before a
    // client makes its own.
    QSslConfiguration::setDefaultConfiguration(configuration);
}

} // namespace testing_support
