/*
 * Renders the component gallery for a table of palettes, window sizes and modes, and keeps a
 * picture of each. The theme is put in place before the QML is created, and the picture is taken
 * after the window is exposed and its colours have settled. The automatic checks are few: the
 * picture exists, has the right width and, without a dialog, shows the page colour beside the
 * content.
 */
#include "support/qml_fixture.h"
#include "support/screenshot.h"
#include "support/settle.h"

#include <QQuickItem>
#include <QTest>

namespace tavrimo {
namespace {

struct GalleryCase {
    // Becomes part of both the test name and the picture's file name, so it must be unique and
    // made of letters, digits and underscores.
    const char *name;
    bool dark;
    int width;
    int height;
    // Both switches default to off, so the plain cases give just a palette and a size.
    bool themeSamples = false;
    bool dialog = false;
};

class GalleryTest : public testing::QmlFixture, public ::testing::WithParamInterface<GalleryCase> {};

// Renders the whole kit, or the palette and text styles, so that a person can look at them
// (with TAVRIMO_SCREENSHOT_DIR set).
TEST_P(GalleryTest, RendersEveryComponent)
{
    const GalleryCase gallery = GetParam();
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(COMPONENTS_TEST_DIR "/qml/Gallery.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    // The 800 px frames already count as large; of the widths below, 400 alone gets the small
    // theme.
    const bool large = gallery.width >= 800;
    themeAccessor()->setTheme(AppThemeBuilder::build(gallery.dark, large));
    std::unique_ptr<QObject> root(
        component.createWithInitialProperties({{QStringLiteral("width"), gallery.width},
                                               {QStringLiteral("height"), gallery.height},
                                               {QStringLiteral("showDialog"), gallery.dialog},
                                               {QStringLiteral("showThemeSamples"), gallery.themeSamples}}));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(testing_support::settle(*window, [&] { return testing_support::coloursSettled(*themeAccessor()); }));

    const QImage picture = window->grabWindow();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), gallery.width);
    // Beside the content the page background shows, so the palette reached the views.
    if (!gallery.dialog) {
        // Skipped for the dialog cases, where existence and width are the only checks made on the
        // picture.
        const QColor expectedPage = (gallery.dark ? AppColors::dark() : AppColors::light()).background.page;
        // Looks for a free strip at the edge: x is 1424 in a 1440 frame and 784 in an 800 one, but
        // 6 from the left in the small frame.
        const int x = large ? gallery.width - 16 : 6;
        EXPECT_EQ(picture.pixelColor(x, picture.height() / 2).rgb(), expectedPage.rgb());
    }
    testing_support::saveScreenshot(picture, QStringLiteral("gallery_") + QString::fromLatin1(gallery.name));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, GalleryTest,
    ::testing::Values(GalleryCase{"light_1440x900", false, 1440, 900}, GalleryCase{"dark_1440x900", true, 1440, 900},
                      GalleryCase{"light_800x600", false, 800, 600}, GalleryCase{"dark_800x600", true, 800, 600},
                      GalleryCase{"light_small", false, 400, 800}, GalleryCase{"dark_small", true, 400, 800},
                      GalleryCase{"light_theme", false, 1440, 900, true},
                      GalleryCase{"dark_theme", true, 1440, 900, true},
                      GalleryCase{"light_800x600_dialog", false, 800, 600, false, true},
                      GalleryCase{"dark_1440x900_dialog", true, 1440, 900, false, true}),
    [](const ::testing::TestParamInfo<GalleryCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace tavrimo
