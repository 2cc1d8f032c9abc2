/*
 * Checks the main window's limits, the fitting and storing of its frame, and when the launch view
 * gives way to the root item. The frame tests need no window: they call fitIntoScreen and
 * WindowFrameStore directly. The engine tests build settings, window and view controller in that
 * order, so that each outlives what was built on it.
 */
#include "engine/engine_view_controller.h"
#include "main_window.h"
#include "window_frame.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Settings of their own for each test: a window saves its frame there when it goes.
class HostSettings {
public:
    // Declared before settings, which take their path from it. It is also destroyed after them, so
    // the file can still be written before the folder is removed.
    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("host.ini")), QSettings::IniFormat};
};

TEST(MainWindow, HasTheMinimumContentSizeAndItsName)
{
    HostSettings host;
    MainWindow window(host.settings);
    EXPECT_EQ(window.minimumSize(), QSize(800, 600));
    EXPECT_GE(window.width(), 800);
    EXPECT_GE(window.height(), 600);
    EXPECT_EQ(window.title(), QStringLiteral("Тавримо"));
    EXPECT_FALSE(window.icon().pixmap(64).isNull()) << "the window carries the sidebar's logo";
}

// In frame and fitted, the corner is that of the outer frame while width and height are those of
// the content. The margins for title bar and borders come on top of that size.
struct FitCase {
    const char *name;
    QRect frame;
    QMargins margins;
    QRect available;
    QRect fitted;
};

// A frame moves and shrinks into the screen's free area, its title bar and borders too, and its content never
// goes below 800 × 600.
TEST(WindowFrame, FitsIntoTheScreenItOpensOn)
{
    const QRect fullHd(0, 0, 1920, 1080);
    const QMargins titleBar(1, 24, 1, 1);
    // Without margins, a 1000 × 700 frame past the edges moves to 1920 - 1000 = 920 and 1080 - 700
    // = 380. With the title bar, 902 × 675 takes up 904 × 700 outside, so on 1024 × 768 its corner
    // goes to 120, 68. When screen and minimum conflict, the minimum wins and the frame starts at
    // the screen's corner.
    const FitCase cases[] = {
        {"already inside", {100, 80, 1000, 700}, {}, fullHd, {100, 80, 1000, 700}},
        {"past the right and bottom edges", {1500, 900, 1000, 700}, {}, fullHd, {920, 380, 1000, 700}},
        {"above and left of the screen", {-300, -50, 1000, 700}, {}, fullHd, {0, 0, 1000, 700}},
        {"larger than the screen", {50, 50, 2500, 1400}, {}, fullHd, {0, 0, 1920, 1080}},
        {"below the minimum", {100, 100, 640, 400}, {}, fullHd, {100, 100, 800, 600}},
        {"onto a smaller screen", {100, 100, 1500, 900}, {}, {0, 0, 800, 600}, {0, 0, 800, 600}},
        {"screen smaller than the minimum", {100, 100, 1000, 700}, {}, {0, 0, 640, 480}, {0, 0, 800, 600}},
        {"a second screen with a top panel", {1800, 10, 1200, 800}, {}, {1920, 32, 1280, 992}, {1920, 32, 1200, 800}},
        {"with its title bar, onto a smaller screen",
         {1000, 400, 902, 675},
         titleBar,
         {0, 0, 1024, 768},
         {120, 68, 902, 675}},
        {"with its title bar, larger than the screen", {50, 50, 2500, 1400}, titleBar, fullHd, {0, 0, 1918, 1055}},
        {"with its title bar, on a screen smaller than the minimum",
         {100, 100, 1000, 700},
         titleBar,
         {0, 0, 640, 480},
         {0, 0, 800, 600}},
    };
    for (const FitCase &c : cases)
        EXPECT_EQ(fitIntoScreen(c.frame, c.margins, c.available, MainWindow::kMinimumContentSize), c.fitted) << c.name;
}

TEST(WindowFrame, OnlyASavedFrameIsRestored)
{
    // A missing value, a value of another type and a rectangle with no width must all load as no
    // frame.
    const std::pair<const char *, QVariant> notFrames[] = {
        {"nothing saved", QVariant()},
        {"text", QStringLiteral("1200x800")},
        {"an empty frame", QRect(10, 10, 0, 600)},
    };
    for (const auto &[name, value] : notFrames) {
        HostSettings host;
        // Skipped for the first case, so that the key is really absent rather than holding an
        // empty value.
        if (value.isValid())
            host.settings.setValue(QStringLiteral("window/frame"), value);
        EXPECT_FALSE(WindowFrameStore(host.settings).load().has_value()) << name;
    }

    HostSettings host;
    WindowFrameStore(host.settings).save({{40, 30, 1000, 700}, true});
    // A second settings object on the same file sees the values without a sync, because Qt shares
    // changes between such objects within a process.
    QSettings reread(host.settings.fileName(), QSettings::IniFormat);
    const std::optional<WindowFrame> loaded = WindowFrameStore(reread).load();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->normal, QRect(40, 30, 1000, 700));
    EXPECT_TRUE(loaded->maximized);
}

TEST(EngineViewController, LaunchViewStaysUntilTheFirstFrameIsAllowed)
{
    HostSettings host;
    MainWindow window(host.settings);
    engine::EngineViewController engine(window);
    engine.showLaunchView();
    // Closes the gate before there is a root item, so setting one is not enough to end the launch
    // view.
    engine.frameGate().deferFirstFrame();

    QQmlComponent component(&engine.qmlEngine());
    component.setData("import QtQuick\nItem {}", QUrl());
    engine.setRootItem(qobject_cast<QQuickItem *>(component.create()));
    EXPECT_TRUE(engine.isShowingLaunchView());

    engine.frameGate().allowFirstFrame();
    EXPECT_FALSE(engine.isShowingLaunchView());
    // The QML item sets no size of its own, so this one must have come from the view controller.
    EXPECT_EQ(engine.rootItem()->size(), window.contentItem()->size());
}

// The order is reversed and the gate is left alone: once a root item is shown, a late call for the
// launch view must not cover it.
TEST(EngineViewController, AViewShownBeforeTheLaunchViewStays)
{
    HostSettings host;
    MainWindow window(host.settings);
    engine::EngineViewController engine(window);
    QQmlComponent component(&engine.qmlEngine());
    component.setData("import QtQuick\nItem {}", QUrl());
    engine.setRootItem(qobject_cast<QQuickItem *>(component.create()));

    engine.showLaunchView();

    EXPECT_FALSE(engine.isShowingLaunchView());
}

} // namespace
