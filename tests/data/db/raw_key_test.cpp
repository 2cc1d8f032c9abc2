#include "data/db/sqlite/pbkdf2_sha512.h"
#include "data/db/sqlite/sqlcipher_raw_key.h"
#include "raw_sqlcipher.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <openssl/evp.h>

using namespace tavrimo;
using testing_support::RawSqlcipher;

namespace {

struct DerivationCase {
    const char *name;
    QByteArray password;
    QByteArray salt;
    int rounds;
    int length;
};

QByteArray referenceDerivation(const DerivationCase &c)
{
    QByteArray derived(c.length, '\0');
    PKCS5_PBKDF2_HMAC(c.password.constData(), int(c.password.size()),
                      reinterpret_cast<const unsigned char *>(c.salt.constData()), int(c.salt.size()), c.rounds,
                      EVP_sha512(), c.length, reinterpret_cast<unsigned char *>(derived.data()));
    return derived;
}

} // namespace

TEST(KeyDerivationTest, MatchesTheGenericDerivation)
{
    const DerivationCase cases[] = {
        {"one round", "passphrase", QByteArray(16, 's'), 1, 32},
        {"two rounds", "passphrase", QByteArray(16, 's'), 2, 32},
        {"many rounds", "test-passphrase-0123456789abcd", "0123456789abcdef", 1000, 32},
        {"a whole digest", "passphrase", "salt", 3, 64},
        {"more than one block of output", "passphrase", "salt", 3, 100},
        {"an empty password and salt", "", "", 5, 32},
        {"a password of exactly one hash block", QByteArray(128, 'p'), "salt", 4, 32},
        {"a password longer than a hash block is hashed first", QByteArray(200, 'p'), "salt", 4, 32},
    };
    for (const DerivationCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pbkdf2HmacSha512(c.password, c.salt, c.rounds, c.length).toHex(), referenceDerivation(c).toHex());
    }
}

class RawKeyTest : public testing::Test {
protected:
    std::string path() const { return m_dir.filePath(QStringLiteral("keyed.db")).toStdString(); }

    QTemporaryDir m_dir;
};

TEST_F(RawKeyTest, OpensAFileTheCipherKeyedWithThePassphrase)
{
    {
        RawSqlcipher byPassphrase(path(), "test-passphrase-0123456789abcd");
        byPassphrase.exec("CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('kept');");
    }
    const QByteArray raw = sqlcipherRawKey(QString::fromStdString(path()), "test-passphrase-0123456789abcd");
    RawSqlcipher byRawKey(path(), raw.toStdString());
    EXPECT_EQ(byRawKey.scalar("SELECT v FROM t"), "kept");
}

TEST_F(RawKeyTest, ANewFileGetsARandomSaltThatThePassphraseOpensLater)
{
    const QString file = QString::fromStdString(path());
    const QByteArray first = sqlcipherRawKey(file, "passphrase");
    EXPECT_NE(first, sqlcipherRawKey(file, "passphrase"));
    {
        RawSqlcipher byRawKey(path(), first.toStdString());
        byRawKey.exec("CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('kept');");
    }
    RawSqlcipher byPassphrase(path(), "passphrase");
    EXPECT_EQ(byPassphrase.scalar("SELECT v FROM t"), "kept");
    EXPECT_EQ(sqlcipherRawKey(file, "passphrase"), sqlcipherRawKey(file, "passphrase"));
}

TEST_F(RawKeyTest, AWrongPassphraseGivesAKeyThatDoesNotOpenTheFile)
{
    {
        RawSqlcipher byPassphrase(path(), "right-passphrase");
        byPassphrase.exec("CREATE TABLE t (v TEXT);");
    }
    RawSqlcipher byRawKey(path(), sqlcipherRawKey(QString::fromStdString(path()), "wrong-passphrase").toStdString());
    EXPECT_NE(byRawKey.tryExec("SELECT count(*) FROM sqlite_master"), SQLITE_OK);
}
