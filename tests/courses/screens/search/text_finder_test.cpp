#include "courses/screens/search/text_finder.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace tavrimo {
namespace {

struct FinderCase {
    const char *name;
    QString text;
    QString needle;
    qsizetype expected;
};

class TextFinderTest : public ::testing::TestWithParam<FinderCase> {};

TEST_P(TextFinderTest, FindsTheFirstOccurrence)
{
    EXPECT_EQ(TextFinder(GetParam().needle).indexIn(GetParam().text), GetParam().expected);
}

// Texts longer than a round of eight places, so the wide comparison and the tail after it both
// take part.
const QString kLong = QStringLiteral("абвгдежзийклмнопрстуфхцчшщ абвгд");

INSTANTIATE_TEST_SUITE_P(
    Places, TextFinderTest,
    ::testing::Values(FinderCase{"empty_needle", kLong, "", 0}, FinderCase{"empty_text", "", "а", -1},
                      FinderCase{"longer_than_the_text", "абв", "абвг", -1}, FinderCase{"whole_text", kLong, kLong, 0},
                      FinderCase{"one_unit_first", kLong, "а", 0}, FinderCase{"one_unit_in_the_tail", kLong, " ", 26},
                      FinderCase{"at_the_very_end", kLong, "щ абвгд", 25},
                      FinderCase{"crosses_a_round", kLong, "зийк", 7},
                      // First and last units agree at an earlier place, the middle does not.
                      FinderCase{"ends_agree_middle_differs", "абxаабва и ещё немного текста", "абва", 4},
                      FinderCase{"two_units_twice", kLong, "аб", 0}, FinderCase{"absent", kLong, "яя", -1},
                      FinderCase{"case_matters", kLong, "АБВ", -1},
                      FinderCase{"yo_is_not_e", "ёлка и елка", "елка", 7}),
    testing_support::byName);

// Every needle cut from a text, and each with its last unit changed, is found where QString finds it,
// at every length and offset around the round of eight.
TEST(TextFinderAgreementTest, AgreesWithQStringForEveryCutOfAText)
{
    const QString text = QStringLiteral("препарат выбора при анафилаксии: эпинефрин, препарат выбора");
    for (qsizetype from = 0; from < text.size(); ++from) {
        for (qsizetype length = 1; from + length <= text.size() && length <= 20; ++length) {
            const QString cut = text.mid(from, length);
            QString changed = cut;
            changed.back() = QChar(u'ж');
            for (const QString &needle : {cut, changed}) {
                const TextFinder finder(needle);
                for (qsizetype end = 0; end <= text.size(); ++end) {
                    const QStringView prefix = QStringView(text).left(end);
                    ASSERT_EQ(finder.indexIn(prefix), prefix.indexOf(needle)) << needle.toStdString() << " in " << end;
                }
            }
        }
    }
}

} // namespace
} // namespace tavrimo
