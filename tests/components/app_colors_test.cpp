/*
 * Pins the two colour palettes role by role and checks the blend between them. Each row names a
 * role by its dotted path with the colour it must have in the light and the dark palette, and the
 * parameterized test looks the path up in both. Separate tests cover paths that lead to no colour,
 * and lerp, which must give back either palette exactly at its ends and mixed channels, alpha
 * included, between them.
 */
#include "components/theme/app_colors.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace tavrimo {
namespace {

// A role's path and its expected colours, written as 0xAARRGGBB: background.scrim in the light
// palette is 0x61000000, black with an alpha of 0x61 = 97 out of 255.
struct PaletteRow {
    const char *role;
    QRgb light;
    QRgb dark;
};

class PaletteTest : public ::testing::TestWithParam<PaletteRow> {};

TEST_P(PaletteTest, RoleHasItsColourInBothPalettes)
{
    const PaletteRow row = GetParam();
    // rgba() keeps the alpha, which rgb() would replace by full opacity, so a translucent role
    // such as text.highlight is told apart from the opaque primary with the same red, green and
    // blue.
    EXPECT_EQ(AppColors::light().role(QString::fromLatin1(row.role)).rgba(), row.light) << row.role;
    EXPECT_EQ(AppColors::dark().role(QString::fromLatin1(row.role)).rgba(), row.dark) << row.role;
}

// Each role becomes a test of its own, named after its path, so a failure shows which colour
// moved. GoogleTest takes only letters, digits and underscores in such names and refuses two
// alike, so the dotted path goes through caseName and a role may have only one row.
INSTANTIATE_TEST_SUITE_P(
    AllRoles, PaletteTest,
    ::testing::Values(
        PaletteRow{"primary", 0xFF3296DC, 0xFF53AAE7}, PaletteRow{"appBar", 0xFF3296DC, 0xFF003255},
        PaletteRow{"accent", 0xFFFEB969, 0xFFF2A64E}, PaletteRow{"additional.lightGreen", 0xFFA4F2BF, 0xFFA4F2BF},
        PaletteRow{"additional.lightBlue", 0xFFD9F0FF, 0xFFBDE4FF},
        PaletteRow{"additional.lightYellow", 0xFFFFEDBF, 0xFFFFE8AD},
        PaletteRow{"additional.red", 0xFFF87A71, 0xFFF87A71}, PaletteRow{"additional.blue", 0xFF6FBBF0, 0xFF5CA0D0},
        PaletteRow{"additional.green", 0xFF52D399, 0xFF52D399}, PaletteRow{"additional.grey", 0xFFBDBDBD, 0xFFE0E0E0},
        PaletteRow{"additional.beige", 0xFFD7CFC7, 0xFFE1CFBE}, PaletteRow{"background.page", 0xFFF8F8F8, 0xFF0F0F0F},
        PaletteRow{"background.card", 0xFFFFFFFF, 0xFF1C1C1E}, PaletteRow{"background.divider", 0xFFECECEC, 0xFF404040},
        PaletteRow{"background.dialog", 0xFFF8F8F8, 0xFF3A3A3A}, PaletteRow{"background.scrim", 0x61000000, 0x99343434},
        PaletteRow{"background.disabled", 0xFFBDBDBD, 0xFF727272},
        PaletteRow{"background.success", 0xFFD8F4E8, 0xFF22382E},
        PaletteRow{"background.error", 0xFFFFDEDE, 0xFF37211F}, PaletteRow{"background.info", 0xFFF3FAFF, 0xFF202B3D},
        PaletteRow{"background.searchPill", 0xFFFFFFFF, 0xFFFFFFFF},
        PaletteRow{"background.imageViewer", 0xF0000000, 0xF0000000},
        PaletteRow{"background.imagePlaceholder", 0xFFEEEEEE, 0xFFEEEEEE},
        PaletteRow{"background.loadingOverlay", 0x66000000, 0x66000000},
        PaletteRow{"background.loadingShadow", 0xFF60A433, 0xFF60A433},
        PaletteRow{"text.primary", 0xFF000000, 0xFFFFFFFF}, PaletteRow{"text.secondary", 0xFF272727, 0xFFDADADA},
        PaletteRow{"text.hint", 0xFF8E8E93, 0xFF8E8E93}, PaletteRow{"text.link", 0xFF006DB9, 0xFF5CA0D0},
        PaletteRow{"text.onPrimary", 0xFFFFFFFF, 0xFFFFFFFF}, PaletteRow{"text.error", 0xFFEB5757, 0xFFF87A71},
        PaletteRow{"text.success", 0xFF219653, 0xFF7AD89B}, PaletteRow{"text.highlight", 0x333296DC, 0x663296DC},
        PaletteRow{"text.searchPill", 0xDD000000, 0xDD000000}, PaletteRow{"text.contentLink", 0xFF2196F3, 0xFF2196F3},
        PaletteRow{"text.imageFailure", 0xFF1C1C1E, 0xFF1C1C1E},
        PaletteRow{"resultsScreen.text", 0xFFFFFFFF, 0xFFFFFFFF},
        PaletteRow{"resultsScreen.cardText", 0xFF272727, 0xFFFFFFFF},
        PaletteRow{"resultsScreen.buttonContent", 0xFF006DB9, 0xFFFFFFFF},
        PaletteRow{"resultsScreen.buttonBackground", 0xFFFFFFFF, 0xFF00528C},
        PaletteRow{"resultsScreen.cardBackground", 0xFFD9F0FF, 0xFF01406C},
        PaletteRow{"resultsScreen.deepBlue", 0xFF1F78DE, 0xFF00528C},
        PaletteRow{"resultsScreen.gradientTop", 0xFF0163D6, 0xFF013C65},
        PaletteRow{"resultsScreen.gradientBottom", 0xFF2FA9FF, 0xFF0170BF},
        PaletteRow{"resultsScreen.divider", 0xFF2AA7FE, 0xFF0A7CCC},
        PaletteRow{"resultsScreen.waves", 0xFF002EA3, 0xFF3F8CFE},
        PaletteRow{"resultsScreen.chartPink", 0xFFED9FBD, 0xFFED9FBD},
        PaletteRow{"resultsScreen.chartRed", 0xFFFF6364, 0xFFFF6364},
        PaletteRow{"resultsScreen.chartRedFill", 0x80FFC1C6, 0x80FFC1C6},
        PaletteRow{"resultsScreen.chartYellow", 0xFFEEE96B, 0xFFEEE96B},
        PaletteRow{"resultsScreen.chartOrange", 0xFFFEB24B, 0xFFFEB24B},
        PaletteRow{"resultsScreen.chartYellowFill", 0x80FFF597, 0x80FFF597},
        PaletteRow{"resultsScreen.chartTeal", 0xFF6BF6DD, 0xFF6BF6DD},
        PaletteRow{"resultsScreen.chartGreen", 0xFF41E171, 0xFF41E171},
        PaletteRow{"resultsScreen.chartGreenFill", 0x8041E171, 0x8041E171},
        PaletteRow{"bottomBar.background", 0xFFFDFDFD, 0xFF1C1C1E},
        PaletteRow{"bottomBar.selectedLabel", 0xFF34739F, 0xFFB1DFFF},
        PaletteRow{"bottomBar.indicator", 0xFFC3E5FC, 0xE6718A9B},
        PaletteRow{"bottomBar.selectedIcon", 0xFF34739F, 0xFFB1DFFF},
        PaletteRow{"streak.counterText", 0xFF272727, 0xFF000000}, PaletteRow{"streak.blue", 0xFF006DB9, 0xFF006DB9},
        PaletteRow{"streak.ink", 0xFF000000, 0xFF000000}, PaletteRow{"streak.inkAlt", 0xFF000000, 0xFF000000},
        PaletteRow{"streak.emptyDayText", 0xFF000000, 0xFFFFFFFF},
        PaletteRow{"startupError.background", 0xFFF3F5F9, 0xFFF3F5F9},
        PaletteRow{"startupError.title", 0xFF1B1D21, 0xFF1B1D21},
        PaletteRow{"startupError.message", 0xFF3A3F47, 0xFF3A3F47},
        PaletteRow{"startupError.folder", 0xFF5E6570, 0xFF5E6570},
        PaletteRow{"startupError.details", 0xFF8A909A, 0xFF8A909A}),
    [](const auto &info) { return testing_support::caseName(info.param.role); });

TEST(AppColorsTest, UnknownRoleIsInvalid)
{
    // Validity is asked rather than a colour, because an invalid QColor still reads as black,
    // which is the real light value of text.primary.
    EXPECT_FALSE(AppColors::light().role(QStringLiteral("background.nothing")).isValid());
    // A group's name alone is a path that stops short of a colour.
    EXPECT_FALSE(AppColors::light().role(QStringLiteral("background")).isValid());
}

TEST(AppColorsTest, LerpReachesBothEndsAndPassesThroughTheMiddle)
{
    const AppColors &light = AppColors::light();
    const AppColors &dark = AppColors::dark();
    // The palettes are compared as a whole and with no tolerance here, so both ends have to be
    // exact.
    EXPECT_EQ(AppColors::lerp(light, dark, 0), light);
    EXPECT_EQ(AppColors::lerp(light, dark, 1), dark);

    const AppColors half = AppColors::lerp(light, dark, 0.5);
    // Nested groups are blended too, not only the top-level colours.
    const QColor page = half.background.page;
    // 0xF8 is 248 and 0x0F is 15, so the middle is 263 / 2 = 131.5. Integer division gives 131,
    // and the tolerance of 1 also lets in a blend that rounds up to 132.
    EXPECT_NEAR(page.red(), (0xF8 + 0x0F) / 2, 1);
    const QColor scrim = half.background.scrim;
    // Alpha is blended like the other channels: (97 + 153) / 2 = 125.
    EXPECT_NEAR(scrim.alpha(), (0x61 + 0x99) / 2, 1);
    // This red is 0xFFF87A71 in both palettes, so the blend must leave it exactly as it was.
    EXPECT_EQ(half.additional.red, light.additional.red);
}

} // namespace
} // namespace tavrimo
