/*
 * Checks AES-128-CBC decryption against bytes from two sources: the openssl tool as an independent
 * reference, and encryptContent from the fake server. Sizes around the 16-byte block edge exercise
 * the padding. Cut or altered input has to end in ContentDecryptionException, not in wrong plain
 * text.
 */
#include "data/content/content_errors.h"
#include "data/content/crypto.h"
#include "fake_server/content_encryption.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace tavrimo;

namespace {

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// The reference implementation: the OpenSSL command-line tool.
QByteArray encryptWithOpensslTool(const QByteArray &plain, const QByteArray &key, const QByteArray &iv)
{
    QProcess tool;
    tool.start(QStringLiteral("openssl"),
               {QStringLiteral("enc"), QStringLiteral("-aes-128-cbc"), QStringLiteral("-K"),
                QString::fromLatin1(key.toHex()), QStringLiteral("-iv"), QString::fromLatin1(iv.toHex())});
    tool.write(plain);
    // Ends the tool's input; without this it would wait for more plain text until the ten-second
    // limit.
    tool.closeWriteChannel();
    // The empty result of a failed run fails the caller's size check, as even empty plain text
    // encrypts to 16 bytes.
    if (!tool.waitForFinished(10'000) || tool.exitCode() != 0)
        return {};
    return tool.readAllStandardOutput();
}

TEST(CryptoTest, DecryptsWhatTheOpensslToolEncrypts)
{
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        GTEST_SKIP() << "the openssl tool is not installed";
    const QByteArray key = randomBytes(16);
    const QByteArray iv = randomBytes(16);
    for (qsizetype size : {0, 1, 15, 16, 17, 31, 32, 4099}) {
        const QByteArray plain = randomBytes(size);
        const QByteArray encrypted = encryptWithOpensslTool(plain, key, iv);
        // Padding adds 1 to 16 bytes: 15 bytes of plain text give 16, but 16 give 32 and 4099 give
        // 4112.
        ASSERT_EQ(encrypted.size(), (size / 16 + 1) * 16) << size;
        EXPECT_EQ(Crypto::decrypt(encrypted, key, iv), plain) << size;
    }
}

TEST(CryptoTest, UsesTheContentKeyOfTheBuild)
{
    const QByteArray plain = QStringLiteral("Кардиология").toUtf8();
    EXPECT_EQ(Crypto::decrypt(testing_support::encryptContent(plain)), plain);
}

TEST(CryptoTest, RefusesLengthsThatAreNoWholeNumberOfBlocks)
{
    const QByteArray key = randomBytes(16);
    const QByteArray iv = randomBytes(16);
    const QByteArray encrypted = testing_support::encryptContent(randomBytes(40), key, iv);
    // The 40 bytes encrypt to 48, so 47 is one short. Length 0 is refused too, since padded output
    // has at least one block.
    for (qsizetype size : {0, 1, 15, 17, 47})
        EXPECT_THROW(Crypto::decrypt(encrypted.left(size), key, iv), ContentDecryptionException) << size;
}

TEST(CryptoTest, RefusesBadPadding)
{
    const QByteArray key = randomBytes(16);
    const QByteArray iv = randomBytes(16);
    // 16 bytes of plain text give a whole block of padding 0x10; flipping the last byte of the
    // block before it turns the last padding byte into 0x11, which no padding can be.
    QByteArray encrypted = testing_support::encryptContent(randomBytes(16), key, iv);
    ASSERT_EQ(encrypted.size(), 32);
    // CBC XORs each decrypted block with the encrypted block before it, so the flipped bit lands
    // at the same position in the padding block.
    encrypted[15] = char(encrypted[15] ^ 0x01);
    EXPECT_THROW(Crypto::decrypt(encrypted, key, iv), ContentDecryptionException);
}

} // namespace
