/*
 * Checks that xorCrypto combines data with a repeating 64-byte key, that a second pass with the
 * same key restores the data, and that a key of another length is refused with an ArgumentError.
 */
#include "data/content/argument_error.h"
#include "data/content/xor_crypto.h"

#include <gtest/gtest.h>

using namespace tavrimo;

namespace {

// Gives consecutive byte values, so neighbouring bytes differ and a key applied at a wrong offset
// shows up.
QByteArray sequence(qsizetype size, int start)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(start + i);
    return bytes;
}

TEST(XorCryptoTest, CyclesThroughTheKeyAndUndoesItself)
{
    const QByteArray data = sequence(130, 7);
    const QByteArray key = sequence(64, 100);
    const QByteArray obscured = xorCrypto(data, key);
    ASSERT_EQ(obscured.size(), 130);
    for (qsizetype i = 0; i < 130; ++i)
        EXPECT_EQ(obscured[i], char(data[i] ^ key[i % 64])) << i;
    // 130 bytes are two rounds of the key plus two, so byte 128 meets key[0] again: 135 ^ 100 =
    // 227.
    EXPECT_EQ(obscured[128], char(data[128] ^ key[0]));
    EXPECT_EQ(obscured[129], char(data[129] ^ key[1]));
    EXPECT_EQ(xorCrypto(obscured, key), data);
    EXPECT_TRUE(xorCrypto(QByteArray(), key).isEmpty());
}

TEST(XorCryptoTest, RefusesKeysThatAreNot64BytesLong)
{
    for (qsizetype length : {0, 63, 65}) {
        // Caught by hand instead of with EXPECT_THROW, because the error's name, message and
        // reported length are checked as well.
        try {
            xorCrypto(sequence(10, 0), sequence(length, 0));
            ADD_FAILURE() << "accepted a key of " << length << " bytes";
        } catch (const ArgumentError &error) {
            EXPECT_EQ(error.name(), QStringLiteral("key.length"));
            EXPECT_EQ(error.message(), QStringLiteral("Expected 64 bytes"));
            EXPECT_EQ(error.invalidValue().toLongLong(), length);
        }
    }
}

} // namespace
