/*
 * Holds two families of text styles against tables of expected numbers: the newer sets, with
 * mobile and desktop variants, and the older ones, with large and small variants. Rows name a
 * style by its property path, and styleAt follows that path through Qt's meta-objects, so a
 * passing row also shows that the style can be reached by that name from a view. The last two
 * tests go one step further, from TextStyle to QFont. One asks which installed face Qt really
 * picks and must load the bundled fonts first; the other only reads back what the QFont requests.
 */
#include "components/theme/app_text_styles.h"
#include "components/theme/bundled_fonts.h"
#include "components/theme/new_text_styles.h"
#include "support/case_name.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QVariant>
#include <gtest/gtest.h>

namespace tavrimo {
namespace {

// Reads a style by its dotted name through the gadgets' properties, as views do.
template <typename Set>
TextStyle styleAt(const Set &set, const char *path)
{
    // Each round replaces value with the object one level deeper: "nav.nav3" goes from the whole
    // set to its nav group and then to the nav3 style. The variant holds a copy, so the caller's
    // set is never touched.
    QVariant value = QVariant::fromValue(set);
    for (const QString &name : QString::fromLatin1(path).split(u'.')) {
        // Looked up anew in each round because the type changes with each step. Every segment but
        // the last has to name a property whose own type is a gadget, since the next segment is
        // searched for in that type's meta-object.
        const QMetaObject *meta = value.metaType().metaObject();
        const int index = meta->indexOfProperty(name.toLatin1().constData());
        // An unknown name gives a default-constructed TextStyle instead of an error, so a misspelt
        // path shows up only through the value checks of the caller.
        if (index < 0)
            return {};
        // The property is read into a new variant before the assignment replaces the old one, so
        // the storage behind constData() is still alive during the read.
        value = meta->property(index).readOnGadget(value.constData());
    }
    // A path that stops too early, such as "nav", ends on a group that is not a TextStyle, and
    // value() then returns a default-constructed style.
    return value.value<TextStyle>();
}

// Sizes are absolute pixels, although the style also carries its line height as a factor of the
// size; expectStyle does the conversion. Weights use the 100 to 900 scale.
struct Expected {
    int weight;
    double size;
    double lineHeight; // pixels; 0 = natural height
    double letterSpacing; // pixels
};

// One row covers both variants of a style. The path serves as the lookup key, the trace text on
// failure and the source of the test's name, so it must be unique in the table.
struct NewStyleRow {
    const char *path;
    Expected mobile;
    Expected desktop;
};

// Checks the line height twice, in pixels through lineHeight() and as the stored ratio. For size
// 18 and line height 22 the factor must be 22 / 18, about 1.2222. A line height of 0 gives the
// factor 0, which is how natural height is expected to be stored. The expected size must not be
// zero, as it is the divisor.
void expectStyle(const TextStyle &style, const Expected &expected, const char *path)
{
    // All rows share the lines below, so the path is added to each failure message to tell them
    // apart.
    SCOPED_TRACE(path);
    // The newer styles stand alone and name their own family, unlike the large older ones, which
    // are expected to inherit.
    EXPECT_FALSE(style.inherit);
    EXPECT_EQ(style.family, QStringLiteral("Roboto"));
    EXPECT_EQ(style.weight, expected.weight);
    EXPECT_DOUBLE_EQ(style.size, expected.size);
    EXPECT_NEAR(style.letterSpacing, expected.letterSpacing, 1e-9);
    EXPECT_NEAR(style.lineHeight(), expected.lineHeight, 1e-9);
    EXPECT_NEAR(style.heightFactor, expected.lineHeight / expected.size, 1e-9);
}

class NewTextStylesTest : public ::testing::TestWithParam<NewStyleRow> {};

TEST_P(NewTextStylesTest, MobileAndDesktopFollowTheTable)
{
    // The expectations in expectStyle do not stop the test, so a mismatch in the mobile variant
    // still lets the desktop one be checked.
    const NewStyleRow row = GetParam();
    expectStyle(styleAt(NewTextStyles::mobile(), row.path), row.mobile, row.path);
    expectStyle(styleAt(NewTextStyles::desktop(), row.path), row.desktop, row.path);
}

// The braces hold weight, size, line height and letter spacing, mobile first. For nav.nav3 that
// means a factor of 28 / 28 = 1 on mobile and 26 / 28, about 0.929, on desktop, so a factor below
// 1 is valid. The name generator goes through caseName because GoogleTest does not accept dots in
// test names.
INSTANTIATE_TEST_SUITE_P(AllStyles, NewTextStylesTest,
                         ::testing::Values(NewStyleRow{"info.info1", {500, 18, 22, 0.27}, {500, 18, 22, 0.27}},
                                           NewStyleRow{"info.info2", {400, 17, 24, 0.255}, {400, 17, 24, 0.255}},
                                           NewStyleRow{"info.info3", {400, 16, 20, 0.24}, {400, 16, 20, 0.24}},
                                           NewStyleRow{"info.info4", {500, 16, 20, 0.24}, {500, 16, 20, 0.24}},
                                           NewStyleRow{"info.info5", {300, 14, 18, 0.21}, {300, 14, 18, 0.21}},
                                           NewStyleRow{"info.info6", {400, 14, 18, 0.21}, {400, 14, 18, 0.21}},
                                           NewStyleRow{"info.info7", {500, 14, 18, 0.21}, {500, 14, 18, 0.21}},
                                           NewStyleRow{"info.info8", {400, 14, 20, 0.25}, {400, 14, 20, 0.25}},
                                           NewStyleRow{"info.info9", {400, 12, 20, 0.18}, {400, 12, 20, 0.18}},
                                           NewStyleRow{"heading.heading1", {700, 22, 0, 0.22}, {500, 24, 24, 0.24}},
                                           NewStyleRow{"heading.heading2", {400, 24, 32, 0}, {500, 24, 24, 0.24}},
                                           NewStyleRow{"heading.heading3", {600, 20, 26, 0.2}, {500, 20, 24, 0.3}},
                                           NewStyleRow{"heading.heading4", {500, 18, 22, 0.18}, {500, 20, 24, 0.3}},
                                           NewStyleRow{"heading.heading5", {500, 16, 20, 0.24}, {500, 18, 22, 0.27}},
                                           NewStyleRow{"heading.heading6", {400, 16, 20, 0.24}, {400, 18, 24, 0.27}},
                                           NewStyleRow{"body.body1", {400, 16, 20, 0.24}, {400, 20, 24, 0.3}},
                                           NewStyleRow{"body.body2", {300, 14, 18, 0.21}, {300, 18, 22, 0.27}},
                                           NewStyleRow{"body.body3", {400, 14, 18, 0.21}, {400, 16, 20, 0.24}},
                                           NewStyleRow{"body.body4", {400, 14, 18, 0.21}, {400, 14, 20, 0.21}},
                                           NewStyleRow{"body.body5", {500, 14, 18, 0.21}, {500, 14, 18, 0.21}},
                                           NewStyleRow{"test.test1", {500, 16, 20, 0.24}, {500, 16, 20, 0.24}},
                                           NewStyleRow{"test.test2", {400, 16, 20, 0.24}, {400, 16, 20, 0.24}},
                                           NewStyleRow{"test.test3", {500, 18, 22, 0.18}, {500, 18, 22, 0.18}},
                                           NewStyleRow{"test.test4", {500, 16, 20, 0.24}, {500, 16, 20, 0.24}},
                                           NewStyleRow{"test.test5", {400, 17, 24, 0.255}, {400, 17, 24, 0.255}},
                                           NewStyleRow{"test.test6", {400, 16, 20, 0.24}, {400, 16, 20, 0.24}},
                                           NewStyleRow{"button.button1", {500, 16, 20, 0.24}, {500, 16, 20, 0.24}},
                                           NewStyleRow{"button.button2", {500, 18, 22, 0.18}, {500, 20, 24, 0.3}},
                                           NewStyleRow{"button.button3", {500, 14, 18, 0.21}, {500, 14, 18, 0.21}},
                                           NewStyleRow{"nav.nav1", {500, 12, 16, 0.5}, {500, 14, 18, 0.21}},
                                           NewStyleRow{"nav.nav2", {500, 16, 20, 0.24}, {700, 16, 20, 0.24}},
                                           NewStyleRow{"nav.nav3", {500, 28, 28, 0.28}, {600, 28, 26, 0.28}},
                                           NewStyleRow{"nav.nav4", {500, 18, 22, 0.18}, {400, 22, 28, 0.33}},
                                           NewStyleRow{"nav.nav5", {500, 16, 20, 0.24}, {500, 18, 22, 0.27}},
                                           NewStyleRow{"nav.nav6", {500, 16, 20, 0.24}, {500, 24, 24, 0.24}},
                                           NewStyleRow{"result.result1", {700, 34, 0, 0.34}, {700, 40, 0, 0.4}},
                                           NewStyleRow{"result.result2", {700, 34, 40, 0.34}, {700, 46, 42, 0.46}},
                                           NewStyleRow{"result.result3", {800, 20, 26, 0.2}, {800, 24, 26, 0.24}},
                                           NewStyleRow{"result.result4", {500, 18, 22, 0.18}, {500, 24, 24, 0.24}},
                                           NewStyleRow{"result.result5", {900, 28, 29, 0.28}, {900, 28, 29, 0.28}}),
                         [](const auto &info) { return testing_support::caseName(info.param.path); });

// The large variant has no family or spacing columns because the test expects the same for every
// row: an empty family and zero spacing. Names have no dot here, so styleAt takes a single step.
struct OldStyleRow {
    const char *name;
    double largeSize;
    int largeWeight;
    const char *smallFamily;
    double smallSize;
    int smallWeight;
    double smallSpacing;
};

class AppTextStylesTest : public ::testing::TestWithParam<OldStyleRow> {};

// The variants may differ in size and weight as well as in family: style6 is 22 px at weight 400
// when large, but 17 px at weight 600 when small.
TEST_P(AppTextStylesTest, LargeInheritsAndSmallNamesItsFamily)
{
    const OldStyleRow row = GetParam();
    const TextStyle large = styleAt(AppTextStyles::large(), row.name);
    EXPECT_TRUE(large.inherit);
    EXPECT_TRUE(large.family.isEmpty());
    EXPECT_DOUBLE_EQ(large.size, row.largeSize);
    EXPECT_EQ(large.weight, row.largeWeight);
    // Compared exactly, since the spacing should be a plain zero and not the result of a
    // calculation.
    EXPECT_EQ(large.letterSpacing, 0);

    const TextStyle small = styleAt(AppTextStyles::small(), row.name);
    EXPECT_FALSE(small.inherit);
    // The family is matched character by character. The row for style6 expects ".SF Pro Text" with
    // a leading dot, while style5, style7 and style8 expect it without.
    EXPECT_EQ(small.family, QString::fromLatin1(row.smallFamily));
    EXPECT_DOUBLE_EQ(small.size, row.smallSize);
    EXPECT_EQ(small.weight, row.smallWeight);
    EXPECT_DOUBLE_EQ(small.letterSpacing, row.smallSpacing);
}

// These eight rows fix family, weight, size and spacing of the small variant. The later styles are
// checked for size and weight only.
INSTANTIATE_TEST_SUITE_P(SettledStyles, AppTextStylesTest,
                         ::testing::Values(OldStyleRow{"style1", 34, 700, "SF Pro Display", 34, 700, 0.41},
                                           OldStyleRow{"style2", 22, 700, "SF Pro Display", 22, 700, -0.91},
                                           OldStyleRow{"style3", 20, 600, "SF Pro Display", 20, 700, -0.6},
                                           OldStyleRow{"style4", 26, 700, "SF Pro Display", 26, 700, -0.91},
                                           OldStyleRow{"style5", 18, 500, "SF Pro Text", 18, 600, -0.46},
                                           OldStyleRow{"style6", 22, 400, ".SF Pro Text", 17, 600, -0.41},
                                           OldStyleRow{"style7", 18, 400, "SF Pro Text", 18, 400, -0.43},
                                           OldStyleRow{"style8", 17, 400, "SF Pro Text", 17, 400, -0.41}),
                         testing_support::byName);

// A single size and weight stand for both variants, so a style whose variants drift apart no
// longer fits this table and needs an OldStyleRow.
struct SizeRow {
    const char *name;
    double size;
    int weight;
};

class AppTextStylesSizeTest : public ::testing::TestWithParam<SizeRow> {};

// Styles 9 to 22 have the same size and weight in both variants.
TEST_P(AppTextStylesSizeTest, BothVariantsShareSizeAndWeight)
{
    const SizeRow row = GetParam();
    // The list holds pointers to the two sets, so looping over them copies neither.
    for (const AppTextStyles *set : {&AppTextStyles::large(), &AppTextStyles::small()}) {
        const TextStyle style = styleAt(*set, row.name);
        EXPECT_DOUBLE_EQ(style.size, row.size) << row.name;
        EXPECT_EQ(style.weight, row.weight) << row.name;
    }
}

INSTANTIATE_TEST_SUITE_P(SizedStyles, AppTextStylesSizeTest,
                         ::testing::Values(SizeRow{"style9", 16, 400}, SizeRow{"style10", 16, 500},
                                           SizeRow{"style11", 14, 300}, SizeRow{"style12", 14, 400},
                                           SizeRow{"style13", 14, 500}, SizeRow{"style14", 12, 400},
                                           SizeRow{"style15", 16, 500}, SizeRow{"style16", 16, 700},
                                           SizeRow{"style17", 14, 400}, SizeRow{"style18", 14, 500},
                                           SizeRow{"style19", 12, 400}, SizeRow{"style20", 24, 400},
                                           SizeRow{"style21", 14, 400}, SizeRow{"style22", 14, 500}),
                         testing_support::byName);

// Every style of every set is drawn in the bundled Roboto, each weight from its own face, whatever the platform
// has installed: the system families of the older small styles are absent here and must not pull in another font.
TEST(TextStyleFontTest, EveryStyleIsSetInTheBundledRobotoFaceOfItsWeight)
{
    // Has to run before any font is resolved, because Qt matches a request against the fonts
    // registered at that moment. The application font is checked too, since a style with an empty
    // family, such as style1 of the large set, names none of its own to ask for.
    loadBundledFonts();
    EXPECT_EQ(QFontInfo(QGuiApplication::font()).family(), QStringLiteral("Roboto"));
    // The loop takes the names from the meta-object instead of a table, so a style added as a
    // property is covered without a change here. It starts at propertyOffset() to leave out
    // properties of a base type, and it expects each remaining property to be a TextStyle.
    const QMetaObject &oldSet = AppTextStyles::staticMetaObject;
    for (const AppTextStyles *set : {&AppTextStyles::large(), &AppTextStyles::small()}) {
        for (int i = oldSet.propertyOffset(); i < oldSet.propertyCount(); ++i) {
            const TextStyle style = styleAt(*set, oldSet.property(i).name());
            EXPECT_EQ(QFontInfo(style.font()).family(), QStringLiteral("Roboto")) << oldSet.property(i).name();
        }
    }
    // The family alone would not reveal a missing face, because Qt then falls back to another
    // weight of the same family. Comparing the style name catches that: 600 must show "SemiBold"
    // and not "Bold". The list covers all the weights used in the tables above.
    for (const auto &[weight, face] :
         {std::pair{300, "Light"}, std::pair{400, "Regular"}, std::pair{500, "Medium"}, std::pair{600, "SemiBold"},
          std::pair{700, "Bold"}, std::pair{800, "ExtraBold"}, std::pair{900, "Black"}}) {
        // QFontInfo describes the font that was matched, whereas QFont would only repeat the
        // request.
        const QFontInfo shown(TextStyle{.inherit = false, .family = QStringLiteral("Roboto"), .weight = weight}.font());
        EXPECT_EQ(shown.family(), QStringLiteral("Roboto")) << weight;
        EXPECT_EQ(shown.styleName(), QString::fromLatin1(face)) << weight;
    }
}

// Uses nav3 because its desktop values are distinctive: weight 600, which is QFont::DemiBold, 28
// px and a spacing of 0.28. In steps of 1/64 px that spacing is 17.92 steps, so the font may hold
// 17/64 = 0.2656 or 18/64 = 0.2813, and both lie within the tolerance of one step.
TEST(TextStyleFontTest, FontCarriesFamilyWeightSizeAndSpacing)
{
    const QFont font = NewTextStyles::desktop().nav.nav3.font();
    EXPECT_EQ(font.families(), QStringList{QStringLiteral("Roboto")});
    EXPECT_EQ(font.pixelSize(), 28);
    EXPECT_EQ(font.weight(), QFont::DemiBold);
    // The style gives spacing in pixels. With QFont::PercentageSpacing the same 0.28 would be
    // taken as a percentage of the character width.
    EXPECT_EQ(font.letterSpacingType(), QFont::AbsoluteSpacing);
    // The font keeps spacing in 1/64 px steps.
    EXPECT_NEAR(font.letterSpacing(), 0.28, 1.0 / 64);
}

} // namespace
} // namespace tavrimo
