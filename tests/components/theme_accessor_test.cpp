/*
 * Checks how ThemeAccessor passes a theme on to views: styles change within setTheme, while
 * colours move to the new palette over time. The tests wait with QTest::qWaitFor, which keeps the
 * event loop running so that the blend can advance, for at most 1000 ms. Because the first theme
 * is shown without a blend, a test of blending sets one theme, lets it settle and only then sets
 * the next. TabBarColors is also tested without an accessor, and the last test reads the same data
 * through QML bindings.
 */
#include "support/qml_fixture.h"

#include <QSignalSpy>
#include <QTest>

namespace tavrimo {
namespace {

using ThemeAccessorTest = testing::QmlFixture;

TEST_F(ThemeAccessorTest, StylesSwitchAtOnceWhileColoursBlendToTheNewPalette)
{
    ThemeAccessor *accessor = themeAccessor();
    ASSERT_NE(accessor, nullptr);
    // The first argument of build selects the dark palette and the second the large layout, which
    // brings the desktop styles.
    accessor->setTheme(AppThemeBuilder::build(false, false));
    ASSERT_TRUE(QTest::qWaitFor([&] { return accessor->colors() == AppColors::light(); }, 1000));

    accessor->setTheme(AppThemeBuilder::build(true, true));
    EXPECT_TRUE(accessor->isDark());
    EXPECT_EQ(accessor->newTextStyles(), NewTextStyles::desktop());
    // Must come before anything runs the event loop again; after a wait the blend could already
    // have reached the dark palette.
    EXPECT_NE(accessor->colors(), AppColors::dark());

    EXPECT_TRUE(QTest::qWaitFor([&] { return accessor->colors() == AppColors::dark(); }, 1000));
}

TEST_F(ThemeAccessorTest, ReversingMidBlendContinuesFromTheColoursOnScreen)
{
    ThemeAccessor *accessor = themeAccessor();
    accessor->setTheme(AppThemeBuilder::build(false, true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return accessor->colors() == AppColors::light(); }, 1000));

    accessor->setTheme(AppThemeBuilder::build(true, true));
    // True only while the whole palette equals neither end, which means that the blend has started
    // and not yet finished.
    const auto between = [&] {
        const AppColors &shown = accessor->colors();
        return shown != AppColors::light() && shown != AppColors::dark();
    };
    ASSERT_TRUE(QTest::qWaitFor(between, 1000));
    const QColor midway = accessor->colors().background.page;

    accessor->setTheme(AppThemeBuilder::build(false, true));
    // No jump to either end: the reverse blend starts where the first one stood.
    const QColor restart = accessor->colors().background.page;
    // The margin leaves room for a small step of the blend. If the red channel stood at 130, the
    // restart has to lie between 90 and 170, so a jump to the light page's 248 would fail.
    EXPECT_NEAR(restart.red(), midway.red(), 40);
    EXPECT_TRUE(QTest::qWaitFor([&] { return accessor->colors() == AppColors::light(); }, 1000));
}

TEST_F(ThemeAccessorTest, TabBarBackgroundIsThePageOnLargeLayoutsAndTheAppBarOtherwise)
{
    ThemeAccessor *accessor = themeAccessor();
    accessor->setTheme(AppThemeBuilder::build(true, true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return accessor->colors() == AppColors::dark(); }, 1000));
    EXPECT_EQ(accessor->tabBarBackground(), AppColors::dark().background.page);

    // Created after the palette has settled, so it counts only what the next setTheme emits. That
    // call keeps the dark palette and changes just the layout, which still has to be announced
    // once.
    QSignalSpy changed(accessor, &ThemeAccessor::tabBarChanged);
    accessor->setTheme(AppThemeBuilder::build(true, false));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(accessor->tabBarBackground(), AppColors::dark().appBar);
}

// A dark start must not fade in from the light palette that the accessor holds before any theme arrives.
TEST_F(ThemeAccessorTest, TheFirstThemeShowsAtOnceAndLaterOnesBlend)
{
    // Relies on the fixture supplying an accessor that has not been given a theme yet.
    ThemeAccessor *accessor = themeAccessor();
    QSignalSpy recoloured(accessor, &ThemeAccessor::colorsChanged);
    accessor->setTheme(AppThemeBuilder::build(true, true));
    EXPECT_EQ(accessor->colors(), AppColors::dark());
    EXPECT_EQ(recoloured.count(), 1);

    accessor->setTheme(AppThemeBuilder::build(false, true));
    // Still dark right after the call, which shows that the second theme blends where the first
    // one did not.
    EXPECT_EQ(accessor->colors(), AppColors::dark());
    EXPECT_TRUE(QTest::qWaitFor([&] { return accessor->colors() == AppColors::light(); }, 1000));
}

// Scales the alpha the colour already has instead of replacing it: 0.5 faded by 0.6 becomes 0.3.
QColor fadedTabColor(QColor color, double alpha)
{
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

TEST(TabBarColorsTest, LargeLayoutsSitOnThePageAndSmallOnesOnTheAppBar)
{
    const AppColors &dark = AppColors::dark();
    const TabBarColors large = TabBarColors::of(dark, true);
    EXPECT_EQ(large,
              (TabBarColors{.background = dark.background.page,
                            .divider = dark.background.divider,
                            .indicator = dark.primary,
                            .label = dark.text.primary,
                            .unselectedLabel = fadedTabColor(dark.text.primary, 0.6)}));

    const AppColors &light = AppColors::light();
    const TabBarColors small = TabBarColors::of(light, false);
    EXPECT_EQ(small.background, light.appBar);
    // Only the alpha matters here, as a fully transparent divider is invisible in any colour.
    EXPECT_EQ(small.divider.alpha(), 0);
    EXPECT_EQ(small.indicator, QColor(Qt::white));
    EXPECT_EQ(small.label, QColor(Qt::white));
    EXPECT_EQ(small.unselectedLabel, fadedTabColor(Qt::white, 0.7));
}

TEST_F(ThemeAccessorTest, ViewsReadNestedRolesAndStyles)
{
    themeAccessor()->setTheme(AppThemeBuilder::build(false, true));
    // A role missing from the meta-objects would evaluate to undefined and leave an int property
    // at 0, which the checks below would report.
    const auto probe = create(R"(
        import QtQuick
        import Tavrimo
        QtObject {
            property color page: ThemeAccessor.colors.background.page
            property int navSize: ThemeAccessor.newTextStyles.nav.nav3.font.pixelSize
            property int styleSize: ThemeAccessor.textStyles.style20.font.pixelSize
            property color unselectedTab: ThemeAccessor.tabBar.unselectedLabel
            property int customBodySize: ThemeAccessor.customThemeData.bodyStyle.font.pixelSize
            property color customBodyColor: ThemeAccessor.customThemeData.bodyColor
        })");
    // Stops the test if the component could not be created, since the lines below dereference the
    // probe.
    ASSERT_TRUE(probe);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return probe->property("page").value<QColor>() == QColor(0xF8, 0xF8, 0xF8); }, 1000));
    EXPECT_EQ(probe->property("navSize").toInt(), 28);
    EXPECT_EQ(probe->property("styleSize").toInt(), 24);
    // Black at 0.6 is the large-layout rule applied to the light palette; the small layout would
    // give white at 0.7.
    EXPECT_EQ(probe->property("unselectedTab").value<QColor>(), fadedTabColor(Qt::black, 0.6));
    EXPECT_EQ(probe->property("customBodySize").toInt(), 18);
    EXPECT_EQ(probe->property("customBodyColor").value<QColor>(), QColor(Qt::black));
}

} // namespace
} // namespace tavrimo
