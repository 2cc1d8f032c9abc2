#include "support/qml_fixture.h"

#include <QDir>
#include <QQuickItem>
#include <QTest>

namespace tavrimo {
namespace {

struct GalleryCase {
    const char *name;
    bool dark;
    int width;
    bool dialog;
};

class GalleryTest : public testing::QmlFixture, public ::testing::WithParamInterface<GalleryCase> {};

// Renders the whole kit so that a person can look at it; the pictures land in gallery/ of the test's build folder.
TEST_P(GalleryTest, RendersEveryComponent)
{
    const GalleryCase gallery = GetParam();
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(COMPONENTS_TEST_DIR "/qml/Gallery.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    const bool large = gallery.width >= 800;
    themeAccessor()->setTheme(AppThemeBuilder::build(gallery.dark, large));
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{QStringLiteral("width"), gallery.width}, {QStringLiteral("height"), 800},
         {QStringLiteral("showDialog"), gallery.dialog}}));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Lets the colour blend settle.
    QTest::qWait(ThemeAccessor::colorAnimationMs + 100);

    const QImage picture = window->grabWindow();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), gallery.width);
    // Beside the content the page background shows, so the palette reached the views.
    if (!gallery.dialog) {
        const QColor expectedPage = (gallery.dark ? AppColors::dark() : AppColors::light()).background.page;
        const int x = large ? gallery.width - 16 : 6;
        EXPECT_EQ(picture.pixelColor(x, picture.height() / 2).rgb(), expectedPage.rgb());
    }

    const QDir output(QStringLiteral(GALLERY_OUTPUT_DIR));
    output.mkpath(QStringLiteral("."));
    EXPECT_TRUE(picture.save(output.filePath(QString::fromLatin1(gallery.name) + QStringLiteral(".png"))));
}

INSTANTIATE_TEST_SUITE_P(
    LightDarkLargeSmall, GalleryTest,
    ::testing::Values(GalleryCase{"light_large", false, 1200, false}, GalleryCase{"dark_large", true, 1200, false},
                      GalleryCase{"light_small", false, 400, false}, GalleryCase{"dark_small", true, 400, false},
                      GalleryCase{"light_large_dialog", false, 1200, true},
                      GalleryCase{"dark_small_dialog", true, 400, true}),
    [](const ::testing::TestParamInfo<GalleryCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace tavrimo
