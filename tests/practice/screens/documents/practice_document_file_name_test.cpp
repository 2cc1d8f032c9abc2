/*
 * Feeds titles and addresses to practiceDocumentFileName and compares the file name that comes
 * back. A table of cases settles which source gives the name and how unsuitable characters are
 * treated; a second test takes over-long input of three kinds and looks at where the name is cut.
 * No server or disk is involved.
 */
#include "practice/screens/documents/practice_document_file_name.h"

#include <gtest/gtest.h>

using namespace tavrimo;

namespace {

struct NameCase {
    const char *what;
    const char *title;
    const char *url;
    const char *name;
};

// Two rows show the rules combined. The title "../../etc/passwd" loses its leading points and has
// its slashes replaced, which leaves "_.._etc_passwd" before ".pdf" is added. The port 99999 is
// above the highest possible 65535, so that address is invalid and its "a.pdf" is not used.
const NameCase kNames[] = {
    {"a file name in the address wins over the title", "Паспорт станции", "https://h.ru/docs/passport_11.pdf",
     "passport_11.pdf"},
    {"a query does not belong to the name", "Т", "https://h.ru/docs/a.pdf?v=2#p3", "a.pdf"},
    {"encoded characters of the address are decoded", "Т", "https://h.ru/%D0%9F%D0%B0%D1%81.pdf", "Пас.pdf"},
    {"a last segment without a point gives the title", "Паспорт станции", "https://h.ru/docs/passport",
     "Паспорт станции.pdf"},
    {"an address ending in a slash gives the title", "Перечень", "https://h.ru/docs.v2/", "Перечень.pdf"},
    {"an address without a path gives the title", "Перечень", "https://h.ru", "Перечень.pdf"},
    {"an address that does not parse gives the title", "Перечень", "https://h.ru:99999/a.pdf", "Перечень.pdf"},
    {"characters file managers refuse become underscores", "a\\b/c:d*e?f\"g<h>i|j", "https://h.ru/x",
     "a_b_c_d_e_f_g_h_i_j.pdf"},
    {"a title of refused characters only", "/:*", "https://h.ru/x", "___.pdf"},
    {"an empty title", "", "https://h.ru/x", "document.pdf"},
    {"a blank title", "  \t ", "https://h.ru/x", "document.pdf"},
    {"the title is trimmed", "  Паспорт ", "https://h.ru/x", "Паспорт.pdf"},
    {"a slash in the title never makes a folder", "../../etc/passwd", "https://h.ru/x", "_.._etc_passwd.pdf"},
    {"an encoded slash in the address stays in its segment", "Т", "https://h.ru/a%2F..%2F..%2Fb.pdf", "a_.._.._b.pdf"},
    {"an encoded backslash in the address", "Т", "https://h.ru/..%5C..%5Cb.pdf", "_.._b.pdf"},
    {"a segment of points only gives the title", "Паспорт", "https://h.ru/docs/%2E%2E", "Паспорт.pdf"},
    {"a hidden-file segment loses its leading point", "Т", "https://h.ru/.profile.pdf", "profile.pdf"},
    {"a title with leading points loses them", "..Паспорт", "https://h.ru/x", "Паспорт.pdf"},
    {"a title of points only", "...", "https://h.ru/x", "document.pdf"},
    {"control characters are replaced", "a\nb\tc", "https://h.ru/x", "a_b_c.pdf"},
};

TEST(PracticeDocumentFileNameTest, NameFromAddressOrTitle)
{
    for (const NameCase &c : kNames) {
        // The literals are UTF-8 bytes, so both inputs and the expected name go through fromUtf8
        // before they are compared as UTF-16.
        EXPECT_EQ(practiceDocumentFileName(QString::fromUtf8(c.title), QString::fromUtf8(c.url)),
                  QString::fromUtf8(c.name))
            << c.what;
    }
}

TEST(PracticeDocumentFileNameTest, LongNamesAreCutKeepingTheExtension)
{
    const QString longTitle(300, QChar(u'Ж'));
    const QString fromTitle = practiceDocumentFileName(longTitle, QStringLiteral("https://h.ru/x"));
    EXPECT_EQ(fromTitle.size(), kMaxPracticeDocumentFileNameLength);
    EXPECT_TRUE(fromTitle.endsWith(QStringLiteral("ЖЖЖ.pdf"))) << fromTitle.toStdString();
    // Within the 255 bytes a file name may take on Linux even in two-byte UTF-8.
    EXPECT_LE(fromTitle.toUtf8().size(), 255);

    const QString fromAddress =
        practiceDocumentFileName(QStringLiteral("Т"), QStringLiteral("https://h.ru/") + QString(300, u'a') + ".pdf");
    // The 4 is the length of ".pdf": the limit counts the extension, so the stem gets what
    // remains.
    EXPECT_EQ(fromAddress, QString(kMaxPracticeDocumentFileNameLength - 4, u'a') + ".pdf");

    // A cut never splits a character made of two UTF-16 units.
    QString emoji = QStringLiteral("a"); // puts the cut between the two units of a character
    for (int i = 0; i < 200; ++i)
        emoji += QString::fromUtf8("🚑");
    const QString cut = practiceDocumentFileName(emoji, QStringLiteral("https://h.ru/x"));
    EXPECT_TRUE(cut.endsWith(QStringLiteral("🚑.pdf"))) << cut.toStdString();
    // At most, not equal: when the cut would fall inside a surrogate pair the whole character
    // goes, and the name ends up one unit below the limit.
    EXPECT_LE(cut.size(), kMaxPracticeDocumentFileNameLength);
}

} // namespace
