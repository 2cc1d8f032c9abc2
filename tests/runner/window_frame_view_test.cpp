// Runs on two screens of its own (two_screens.json): "primary", 1920 × 1080, and "side", 800 × 600 to its right;
// each window there has a 2-px frame around its content, as a window manager's, though without a title bar.
#include "main_window.h"
#include "window_frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Lets a failed comparison print a rectangle as "360,140 1200x800". It stands outside the unnamed
// namespace, beside QRect, where GoogleTest's lookup by argument type finds it.
void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}

namespace {

class WindowBetweenSessions : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, whose expected coordinates hold only for these two
    // screens.
    void SetUp() override { ASSERT_EQ(QGuiApplication::screens().size(), 2) << "started without two_screens.json"; }

    static QScreen *screenNamed(const QString &name)
    {
        for (QScreen *screen : QGuiApplication::screens())
            if (screen->name() == name)
                return screen;
        return nullptr;
    }

    // A start of the program: its window, shown.
    std::unique_ptr<MainWindow> start()
    {
        // Every start shares the fixture's settings, which is how one window's frame reaches the
        // next.
        auto window = std::make_unique<MainWindow>(settings);
        window->open();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // What the window manager does as the user drags the window's title bar and its corner; the window
    // hears of it through the platform's events.
    static void moveAndResize(MainWindow &window, QRect frame)
    {
        // The spies exist before the change, so a signal sent during the calls counts too. Both
        // must fire: a frame with the window's present x or width would time out.
        QSignalSpy moved(&window, &QWindow::xChanged);
        QSignalSpy resized(&window, &QWindow::widthChanged);
        window.resize(frame.size());
        window.setFramePosition(frame.topLeft());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !moved.isEmpty() && !resized.isEmpty(); }))
            << "the window was not told of its new frame";
        EXPECT_EQ(frameOf(window), frame);
    }

    // Mixes the frame's corner with the content's size, as moveAndResize does; the whole frame is
    // 4 px wider and higher.
    static QRect frameOf(const MainWindow &window) { return {window.framePosition(), window.size()}; }

    QTemporaryDir dir;
    // Declared after the folder it lies in, so it is destroyed, and writes its pending values,
    // before the folder is removed.
    QSettings settings{dir.filePath(QStringLiteral("host.ini")), QSettings::IniFormat};
};

TEST_F(WindowBetweenSessions, TheFirstStartOpensCentredOnThePrimaryScreen)
{
    const auto window = start();
    EXPECT_EQ(window->screen(), screenNamed(QStringLiteral("primary")));
    // Centred: (1920 - 1200) / 2 = 360 and (1080 - 800) / 2 = 140.
    EXPECT_EQ(frameOf(*window), QRect(360, 140, 1200, 800));
}

TEST_F(WindowBetweenSessions, AMovedAndResizedWindowComesBackAtTheSameFrame)
{
    const QRect left(300, 150, 1000, 700);
    // The temporary window is destroyed at the end of this statement, so its frame must be saved
    // by then for the next start to find.
    moveAndResize(*start(), left);

    const auto again = start();
    EXPECT_EQ(again->screen(), screenNamed(QStringLiteral("primary")));
    EXPECT_EQ(frameOf(*again), left);
}

TEST_F(WindowBetweenSessions, AMaximisedWindowComesBackMaximisedAndReturnsToItsFrame)
{
    const QRect left(300, 150, 1000, 700);
    {
        // The scope ends the window before the store is read.
        const auto window = start();
        moveAndResize(*window, left);
        window->showMaximized();
        // Maximising takes effect later, so the wait is for a width above the 1000 just set.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() > left.width(); })) << "not maximised";
    }
    const std::optional<WindowFrame> saved = WindowFrameStore(settings).load();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->normal, left) << "the maximised frame took the place of the one to return to";

    const auto again = start();
    EXPECT_TRUE(again->windowStates().testFlag(Qt::WindowMaximized));
    again->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frameOf(*again) == left; })) << "back at the frame it was maximised over";
}

// Both rectangles pair a frame corner with a content size, like frameOf.
struct SavedElsewhereCase {
    const char *name;
    QRect saved;
    QString screen;
    QRect restored;
};

TEST_F(WindowBetweenSessions, AFrameThatNoLongerFitsComesBackWithinItsScreen)
{
    // On the side screen 1500 × 900 shrinks to 800 × 600 at that screen's corner, x = 1920. From
    // the missing screen the size is kept and the borders count: 1920 - 1000 - 4 = 916 and 1080 -
    // 700 - 4 = 376.
    const SavedElsewhereCase cases[] = {
        {"saved on the side screen while it was larger",
         {2000, 100, 1500, 900},
         QStringLiteral("side"),
         {1920, 0, 800, 600}},
        // Its frame around the content inside the screen too.
        {"saved on a screen that is gone", {5000, 3000, 1000, 700}, QStringLiteral("primary"), {916, 376, 1000, 700}},
    };
    for (const SavedElsewhereCase &c : cases) {
        // Saved before the start, replacing whatever the previous case's window left in the
        // settings.
        WindowFrameStore(settings).save({c.saved, false});
        const auto window = start();
        EXPECT_EQ(window->screen(), screenNamed(c.screen)) << c.name;
        EXPECT_EQ(frameOf(*window), c.restored) << c.name;
    }
}

} // namespace
