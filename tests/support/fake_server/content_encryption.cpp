/*
 * Encrypts test content with OpenSSL in a single pass and returns the ciphertext alone, without
 * the vector in front. The one-argument form supplies the key and vector of the build settings to
 * the other, which does the work.
 */
#include "content_encryption.h"

#include "build_settings.h"

#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

namespace testing_support {

QByteArray encryptContent(const QByteArray &plain)
{
    // Decoded from hex on the first call and kept for later ones.
    static const QByteArray key = QByteArray::fromHex(tavrimo::build::kContentKeyHex);
    static const QByteArray iv = QByteArray::fromHex(tavrimo::build::kContentIvHex);
    return encryptContent(plain, key, iv);
}

QByteArray encryptContent(const QByteArray &plain, const QByteArray &key, const QByteArray &iv)
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 spare bytes are enough. A 20-byte input gets a 36-byte
    // buffer, of which 32 remain after truncate().
    QByteArray out(plain.size() + 16, Qt::Uninitialized);
    auto *buffer = reinterpret_cast<unsigned char *>(out.data());
    int written = 0;
    int finalWritten = 0;
    if (!context
        || EVP_EncryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr,
                              reinterpret_cast<const unsigned char *>(key.constData()),
                              reinterpret_cast<const unsigned char *>(iv.constData()))
            != 1
        || EVP_EncryptUpdate(context.get(), buffer, &written,
                             reinterpret_cast<const unsigned char *>(plain.constData()), int(plain.size()))
            != 1
        || EVP_EncryptFinal_ex(context.get(), buffer + written, &finalWritten) != 1)
        throw std::runtime_error("content encryption failed");
    out.truncate(written + finalWritten);
    return out;
}

} // namespace testing_support
