/*
 * Builds a small X.509 authority with OpenSSL and passes its results to Qt as PEM. The authority
 * is kept only as two PEM byte arrays; issuing a server identity parses them back, makes a new key
 * and certificate, and signs with the authority's key. A certificate must have its issuer and
 * extensions before it is signed, since the signature covers them. Failures caught by check()
 * leave as exceptions, and the owning pointers release the OpenSSL objects on the way out.
 */
#include "test_certificate_authority.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSslConfiguration>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace testing_support {

namespace {

// Makes an OpenSSL free function the deleter of a unique_ptr, so an object is released even when a
// later check() throws.
template <auto Free>
struct Deleter {
    template <typename T>
    void operator()(T *p) const
    {
        Free(p);
    }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO_free>>;

// Ten years of 365 days, 315360000 seconds, which still fits a 32-bit long.
constexpr long kValiditySeconds = 10L * 365 * 24 * 3600;

void check(bool ok, const char *what)
{
    if (!ok)
        throw std::runtime_error(std::string("test certificate authority: ") + what);
}

// issueServerIdentity() hands the key to QSslKey as QSsl::Ec, so another kind of key needs a
// change there too.
KeyPtr generateKey()
{
    KeyPtr key(EVP_EC_gen("P-256"));
    check(key != nullptr, "key generation");
    return key;
}

// Builds the extension from OpenSSL's configuration-style text. The context carries issuer and
// subject because some values are computed from them: "hash" digests the subject's public key, and
// "keyid:always" takes the issuer's key identifier. So the subject's key must be set first, and
// the issuer must already carry its identifier.
void addExtension(X509 *cert, X509 *issuer, int nid, const char *value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    check(ext != nullptr, "extension");
    // The certificate stores its own copy, at the end of the list for -1, so the original is still
    // freed here.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// Fills in what the authority and server certificates share; the caller still sets the issuer,
// adds extensions and signs.
CertPtr newCertificate(EVP_PKEY *key, const char *commonName)
{
    CertPtr cert(X509_new());
    check(cert != nullptr, "certificate");
    // Versions count from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    unsigned char serial[16];
    RAND_bytes(serial, sizeof serial);
    // A clear top bit keeps the number positive in DER without an extra zero byte: 0xFF becomes
    // 0x7F.
    serial[0] &= 0x7f;
    BIGNUM *bn = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
    BN_free(bn);
    // Starting a day in the past lets a clock that runs somewhat behind accept a new certificate.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -24 * 3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), kValiditySeconds);
    X509_set_pubkey(cert.get(), key);
    X509_NAME *name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("Tavrimo test"), -1, -1,
                               0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>(commonName), -1, -1,
                               0);
    return cert;
}

QByteArray toPem(X509 *cert)
{
    BioPtr bio(BIO_new(BIO_s_mem()));
    check(PEM_write_bio_X509(bio.get(), cert) == 1, "certificate encoding");
    char *data = nullptr;
    // The data still belongs to the BIO, so it is copied into the result before the BIO is freed.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, size);
}

QByteArray toPem(EVP_PKEY *key)
{
    BioPtr bio(BIO_new(BIO_s_mem()));
    check(PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "key encoding");
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, size);
}

CertPtr readCertificate(const QByteArray &pem)
{
    // The BIO reads the caller's bytes in place, so pem has to outlive it.
    BioPtr bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    CertPtr cert(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
    check(cert != nullptr, "certificate decoding");
    return cert;
}

KeyPtr readKey(const QByteArray &pem)
{
    BioPtr bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    KeyPtr key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    check(key != nullptr, "key decoding");
    return key;
}

// QSaveFile writes a temporary file and renames it on commit, so a reader finds the old content or
// the whole new one. An earlier failed write makes commit() fail as well.
void writePrivately(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    check(file.open(QIODevice::WriteOnly), "cannot write the authority files");
    file.write(bytes);
    check(file.commit(), "cannot write the authority files");
    QFile::setPermissions(path, permissions);
}

} // namespace

TestCertificateAuthority::TestCertificateAuthority(QByteArray certificatePem, QByteArray keyPem)
    : certificatePem_(std::move(certificatePem)),
      keyPem_(std::move(keyPem))
{
}

TestCertificateAuthority TestCertificateAuthority::generate()
{
    KeyPtr key = generateKey();
    CertPtr cert = newCertificate(key.get(), "Tavrimo test authority");
    // The issuer equals the subject, because the authority signs itself.
    X509_set_issuer_name(cert.get(), X509_get_subject_name(cert.get()));
    // With pathlen:0 the authority can sign end certificates but no further authorities below it.
    addExtension(cert.get(), cert.get(), NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
    addExtension(cert.get(), cert.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    addExtension(cert.get(), cert.get(), NID_subject_key_identifier, "hash");
    addExtension(cert.get(), cert.get(), NID_name_constraints, "critical,permitted;IP:127.0.0.1/255.255.255.255");
    check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "signing");
    return TestCertificateAuthority(toPem(cert.get()), toPem(key.get()));
}

TestCertificateAuthority TestCertificateAuthority::loadOrCreate(const QString &folder)
{
    const QString certPath = QDir(folder).filePath(QStringLiteral("ca.pem"));
    const QString keyPath = QDir(folder).filePath(QStringLiteral("ca.key"));
    QFile certFile(certPath);
    QFile keyFile(keyPath);
    if (certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly)) {
        TestCertificateAuthority loaded(certFile.readAll(), keyFile.readAll());
        // Parsed only to test them: a damaged file throws here, not at the first issued identity,
        // and is left in place.
        readCertificate(loaded.certificatePem_);
        readKey(loaded.keyPem_);
        return loaded;
    }
    // Reached when either file cannot be opened. Both are made anew, since a certificate is of use
    // only with its own key.
    check(QDir().mkpath(folder), "cannot create the authority folder");
    TestCertificateAuthority created = generate();
    writePrivately(keyPath, created.keyPem_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    writePrivately(certPath, created.certificatePem_,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return created;
}

QSslCertificate TestCertificateAuthority::certificate() const
{
    return QSslCertificate(certificatePem_, QSsl::Pem);
}

ServerIdentity TestCertificateAuthority::issueServerIdentity() const
{
    CertPtr authority = readCertificate(certificatePem_);
    KeyPtr authorityKey = readKey(keyPem_);
    KeyPtr key = generateKey();
    CertPtr cert = newCertificate(key.get(), "127.0.0.1");
    X509_set_issuer_name(cert.get(), X509_get_subject_name(authority.get()));
    addExtension(cert.get(), authority.get(), NID_basic_constraints, "critical,CA:FALSE");
    addExtension(cert.get(), authority.get(), NID_key_usage, "critical,digitalSignature");
    addExtension(cert.get(), authority.get(), NID_ext_key_usage, "serverAuth");
    addExtension(cert.get(), authority.get(), NID_subject_alt_name, "IP:127.0.0.1");
    addExtension(cert.get(), authority.get(), NID_authority_key_identifier, "keyid:always");
    // The authority's key signs; the new key appears in the certificate only as its public half.
    check(X509_sign(cert.get(), authorityKey.get(), EVP_sha256()) > 0, "signing");
    return {QSslCertificate(toPem(cert.get()), QSsl::Pem), QSslKey(toPem(key.get()), QSsl::Ec, QSsl::Pem)};
}

QSslConfiguration trustingAuthority(const QSslCertificate &authority)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates({authority});
    return configuration;
}

} // namespace testing_support
