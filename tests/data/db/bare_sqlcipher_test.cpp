#include "data/db/schema/content_rows.h"
#include "database_fixture.h"
#include "raw_sqlcipher.h"

#include <sqlite3.h>

using testing_support::kTestPassphrase;
using testing_support::RawSqlcipher;

// A file the application wrote, checked with nothing but the engine's own API.
class BareEngineCheck : public testing_support::DatabaseFixture {};

TEST_F(BareEngineCheck, OpensWithThePassphraseAndIsUnreadableWithoutIt)
{
    open();
    insertCourse(QStringLiteral("c1"));
    close();

    {
        RawSqlcipher keyed(rawPath(), kTestPassphrase.toStdString());
        EXPECT_EQ(keyed.scalar("SELECT name FROM courses_table WHERE id = 'c1'"), "Курс c1");
        EXPECT_EQ(keyed.scalar("PRAGMA cipher_version").substr(0, 5), "4.5.5");
    }
    {
        RawSqlcipher plain(rawPath(), "");
        EXPECT_EQ(plain.tryExec("SELECT count(*) FROM sqlite_master"), SQLITE_NOTADB);
    }
    {
        RawSqlcipher wrong(rawPath(), "another-passphrase-0123456789a");
        EXPECT_EQ(wrong.tryExec("SELECT count(*) FROM sqlite_master"), SQLITE_NOTADB);
    }
    // Nothing of the content is visible in the bytes on disk.
    EXPECT_FALSE(fileBytes().contains("courses_table"));
    EXPECT_FALSE(fileBytes().contains("SQLite format 3"));
}
