/*
 * Checks what searchTextOf makes of typed or pasted text: control characters are removed or turned
 * into blanks, and the rest stays as it was. Each case pairs an input with the exact string
 * expected.
 */
#include "common/texts/search_text.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

namespace tavrimo {
namespace {

struct SearchTextCase {
    const char *name;
    QString typed;
    QString searched;
};

class SearchTextTest : public ::testing::TestWithParam<SearchTextCase> {};

TEST_P(SearchTextTest, ControlCharactersNeverReachTheSearch)
{
    EXPECT_EQ(searchTextOf(GetParam().typed), GetParam().searched);
}

// QString(kNul) is a string of length one, not an empty one, so the "nul alone" case does remove a
// character.
const QChar kNul(0);

// Each line break or tab character becomes one blank, with no trimming or merging: "\r\n" gives
// two blanks and a final "\n" leaves one at the end. Other control characters go without a blank,
// so a nul inside "боль" does not split the word.
INSTANTIATE_TEST_SUITE_P(
    Pasted, SearchTextTest,
    ::testing::Values(
        SearchTextCase{"plain", QStringLiteral("боль в груди"), QStringLiteral("боль в груди")},
        SearchTextCase{"nul inside", QStringLiteral("бо") + kNul + QStringLiteral("ль"), QStringLiteral("боль")},
        SearchTextCase{"nul alone", QString(kNul), QString()},
        SearchTextCase{"escape, delete and a c1 control",
                       QStringLiteral("\x1b\x7f") + QChar(0x85) + QStringLiteral("астма"), QStringLiteral("астма")},
        SearchTextCase{"line breaks and tabs between words", QStringLiteral("боль\r\nв\tгруди\n"),
                       QStringLiteral("боль  в груди ")},
        SearchTextCase{"vertical tab and form feed between words", QStringLiteral("боль\vв\fгруди"),
                       QStringLiteral("боль в груди")},
        SearchTextCase{"blanks and combining marks stay", QStringLiteral(" е\u0308 "), QStringLiteral(" е\u0308 ")}),
    testing_support::byName);

} // namespace
} // namespace tavrimo
