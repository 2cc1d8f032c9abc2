/*
 * Decrypts content files in memory with OpenSSL. The one-argument form supplies the built-in key
 * and vector; the other checks the sizes, runs the cipher and cuts the result to its real length.
 */
#include "data/content/crypto.h"

#include "build_settings.h"
#include "data/content/content_errors.h"

#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

namespace tavrimo {

namespace {

constexpr int kAesBlockSize = 16;

// Lets unique_ptr free the context on every exit, including the throws.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX *context) const { EVP_CIPHER_CTX_free(context); }
};

} // namespace

QByteArray Crypto::decrypt(const QByteArray &encrypted)
{
    // Decoded from hex once, on first use; initialisation of function statics is thread-safe, so
    // workers may arrive here together.
    static const QByteArray key = QByteArray::fromHex(build::kContentKeyHex);
    static const QByteArray iv = QByteArray::fromHex(build::kContentIvHex);
    return decrypt(encrypted, key, iv);
}

QByteArray Crypto::decrypt(const QByteArray &encrypted, const QByteArray &key, const QByteArray &iv)
{
    // A wrong key size is a caller's mistake, hence a different exception than for bad data.
    if (key.size() != kAesBlockSize || iv.size() != kAesBlockSize)
        throw std::invalid_argument("AES-128 needs a 16-byte key and vector");
    if (encrypted.isEmpty() || encrypted.size() % kAesBlockSize != 0)
        throw ContentDecryptionException();

    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context
        || EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr,
                              reinterpret_cast<const unsigned char *>(key.constData()),
                              reinterpret_cast<const unsigned char *>(iv.constData()))
            != 1)
        throw ContentDecryptionException();

    QByteArray plain(encrypted.size(), Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(plain.data());
    int written = 0;
    int finalWritten = 0;
    // The last block is held back until its padding is checked: 32 bytes with 5 of padding give 16
    // here and 11 from the final call, 27 in all.
    if (EVP_DecryptUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char *>(encrypted.constData()),
                          int(encrypted.size()))
            != 1
        || EVP_DecryptFinal_ex(context.get(), out + written, &finalWritten) != 1)
        throw ContentDecryptionException();
    plain.truncate(written + finalWritten);
    return plain;
}

} // namespace tavrimo
