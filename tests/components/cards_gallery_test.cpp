/*
 * Renders the cards gallery in a real window in light and dark at two sizes, then checks the
 * picture width, the page colour and that the streak count travelled from the repository through
 * the cubit to the button. The theme is set before the QML is created, and the picture is taken
 * once the window is exposed and the colours have settled. When a screenshot folder is named, the
 * page is scrolled through and saved screenful by screenful.
 */
#include "app/routing/loading_overlay_controller.h"
#include "common/reactive/value_subject.h"
#include "components/navigation/navigator.h"
#include "domain/network_availability.h"
#include "streak/domain/streak_repository.h"
#include "streak/domain/streak_router.h"
#include "streak/screens/fire_streak_button_cubit.h"
#include "support/qml_fixture.h"
#include "support/settle.h"

#include <QDir>
#include <QQuickItem>
#include <QTest>

namespace tavrimo {
namespace {

// Plays three roles at once, which is why the test hands the same object to the cubit three times.
// Apart from the stream its answers are fixed: nothing cached, no internet.
class StillStreak : public StreakRepository, public StreakRouter, public NetworkAvailability {
public:
    Stream<StreakUpdate> streak() const override { return subject.stream(); }
    QCoro::Task<std::optional<Streak>> getCachedStreak() override { co_return std::nullopt; }
    QCoro::Task<> openStreakPage() override { co_return; }
    QCoro::Task<> showEntranceBlockedDialog() override { co_return; }
    QCoro::Task<bool> hasInternet() override { co_return false; }

    // The test looks for this same number in the button, so the two change together.
    ValueSubject<StreakUpdate> subject{StreakUpdate::success(Streak{128})};
};

struct Frame {
    const char *name;
    bool dark;
    int width;
    int height;
};

class CardsGalleryTest : public testing::QmlFixture, public ::testing::WithParamInterface<Frame> {};

// Renders the cards in each palette and frame; with TAVRIMO_SCREENSHOT_DIR set the pictures are kept there.
TEST_P(CardsGalleryTest, RendersInBothPalettes)
{
    const Frame frame = GetParam();
    StillStreak streak;
    Navigator navigator;
    LoadingOverlayController overlay(navigator);
    // The callback holds the overlay by reference, so the overlay is declared first and outlives
    // the cubit.
    FireStreakButtonCubit cubit(streak, streak, streak, [&overlay](std::function<QCoro::Task<bool>()> check) {
        return overlay.wrap(std::move(check));
    });
    themeAccessor()->setTheme(AppThemeBuilder::build(frame.dark, true));

    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(COMPONENTS_TEST_DIR "/qml/CardsGallery.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    // The QML gets a bare pointer to the cubit; root is declared after it and so is destroyed
    // before it.
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{QStringLiteral("width"), frame.width},
         {QStringLiteral("height"), frame.height},
         {QStringLiteral("streakCubit"), QVariant::fromValue<QObject *>(&cubit)}}));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(testing_support::settle(*window, [&] { return testing_support::coloursSettled(*themeAccessor()); }));

    const QImage picture = window->grabWindow();
    ASSERT_EQ(picture.width(), frame.width);
    const QColor page = (frame.dark ? AppColors::dark() : AppColors::light()).background.page;
    // Samples 4 px in from the bottom left corner, (4, 596) in a frame 600 high, so no card may
    // reach there.
    EXPECT_EQ(picture.pixelColor(4, frame.height - 4).rgb(), page.rgb());
    // The streak count reached the button.
    auto *count = root->findChild<QQuickItem *>(QStringLiteral("count"));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->property("text").toString(), QStringLiteral("128"));

    const QString folder = qEnvironmentVariable("TAVRIMO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // One picture per screenful, down to the end of the page.
    auto *scroller = root->findChild<QQuickItem *>(QStringLiteral("scroller"));
    const double end = scroller->property("contentHeight").toDouble() - frame.height;
    for (int part = 0;; ++part) {
        // Steps are 40 px shorter than the frame, so pictures overlap. With a frame 600 high and
        // 1500 of content, end is 900 and y goes 0, 560, 900: the third step, 1120, is clamped to
        // end, which also stops the loop. A page that fits gives one picture at 0.
        const double y = std::min<double>(part * (frame.height - 40), std::max(0.0, end));
        scroller->setProperty("contentY", y);
        ASSERT_TRUE(testing_support::settle(*window));

        const QString name = QStringLiteral("cards_%1_%2.png").arg(QLatin1String(frame.name)).arg(part);
        EXPECT_TRUE(window->grabWindow().save(QDir(folder).filePath(name)));
        if (y >= end)
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, CardsGalleryTest,
                         ::testing::Values(Frame{"light_800", false, 800, 600}, Frame{"dark_800", true, 800, 600},
                                           Frame{"light_1440", false, 1440, 900}, Frame{"dark_1440", true, 1440, 900}),
                         [](const ::testing::TestParamInfo<Frame> &info) { return std::string(info.param.name); });

} // namespace
} // namespace tavrimo
