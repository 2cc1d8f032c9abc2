// The real program under a real window manager (openbox on an X server of its own): where its window opens,
// start after start, with the title bar and borders the window manager puts around it.
#include "managed_display.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

void PrintTo(const QPoint &point, std::ostream *out)
{
    *out << point.x() << "," << point.y();
}

void PrintTo(const QSize &size, std::ostream *out)
{
    *out << size.width() << "x" << size.height();
}

namespace testing_support {

void PrintTo(const ManagedPlacement &placement, std::ostream *out)
{
    const auto print = [out](const QRect &rect) {
        *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
    };
    *out << "frame ";
    print(placement.frame);
    *out << ", content ";
    print(placement.content);
}

} // namespace testing_support

namespace {

using testing_support::ManagedDisplay;
using testing_support::ManagedPlacement;
using testing_support::PlacementRule;

constexpr int kProgramTimeoutMs = 60'000;

class WindowUnderAWindowManager : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(kProgramTimeoutMs);
        }
    }

    void showScreen(QSize size, const std::optional<PlacementRule> &rule = std::nullopt)
    {
        display.emplace(size, rule);
        ASSERT_EQ(display->error(), QString());
    }

    // A start of the program over the same user's folders; its window as the window manager shows it, once
    // the program has drawn its first frame.
    std::optional<ManagedPlacement> start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *away : {"WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"})
            environment.remove(QLatin1String(away));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("DISPLAY"), display->name());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("TAVRIMO_EXIT_AT_FRAME"), QStringLiteral("none"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(TAVRIMO_PROGRAM), {});
        QByteArray output;
        const bool drawn = QTest::qWaitFor(
            [&] {
                output += program.readAllStandardOutput();
                return output.contains("frame launch") || program.state() == QProcess::NotRunning;
            },
            kProgramTimeoutMs);
        if (!drawn || !output.contains("frame launch")) {
            ADD_FAILURE() << "the program drew no frame: " << output.toStdString();
            return std::nullopt;
        }
        std::optional<ManagedPlacement> placement;
        const bool framed = QTest::qWaitFor(
            [&] {
                window = display->clientOfClass("Tavrimo").value_or(0);
                placement = window != 0 ? display->placementOf(window) : std::nullopt;
                return placement.has_value();
            },
            kProgramTimeoutMs);
        EXPECT_TRUE(framed) << "the window manager never framed the window";
        return placement;
    }

    // As the person drags the window's title bar and its corner; where the window manager then shows it.
    std::optional<ManagedPlacement> moveAndResize(QPoint frameTopLeft, QSize contentSize)
    {
        display->moveAndResize(window, frameTopLeft, contentSize);
        std::optional<ManagedPlacement> moved;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                moved = display->placementOf(window);
                return moved && moved->frame.topLeft() == frameTopLeft && moved->content.size() == contentSize;
            },
            kProgramTimeoutMs))
            << "the window manager did not move the window";
        return moved;
    }

    // As the person closes the window by its title bar: the program ends.
    void closeByTitleBar()
    {
        display->close(window);
        ASSERT_TRUE(program.waitForFinished(kProgramTimeoutMs)) << "the program outlived its window";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }

    QTemporaryDir home;
    std::optional<ManagedDisplay> display;
    QProcess program;
    xcb_window_t window = 0;
};

TEST_F(WindowUnderAWindowManager, OpensWhereItWasClosedStartAfterStart)
{
    ASSERT_NO_FATAL_FAILURE(showScreen({1280, 1024}));
    const std::optional<ManagedPlacement> first = start();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->content.size(), QSize(1200, 800));
    EXPECT_GE(first->frame.top(), 0) << "the title bar is above the screen";
    closeByTitleBar();
    for (int again = 2; again <= 4; ++again) {
        EXPECT_EQ(start(), first) << "start " << again;
        closeByTitleBar();
    }

    ASSERT_TRUE(start().has_value());
    const std::optional<ManagedPlacement> moved = moveAndResize({37, 45}, {1000, 700});
    ASSERT_TRUE(moved.has_value());
    closeByTitleBar();
    EXPECT_EQ(start(), moved) << "after the person moved it";
    closeByTitleBar();
}

TEST_F(WindowUnderAWindowManager, TheFirstStartOnASmallScreenShowsTheTitleBar)
{
    ASSERT_NO_FATAL_FAILURE(showScreen({800, 600}));
    const std::optional<ManagedPlacement> first = start();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->frame.topLeft(), QPoint(0, 0));
    EXPECT_EQ(first->content.size(), QSize(800, 600)) << "the window's least size";
    closeByTitleBar();
    EXPECT_EQ(start(), first) << "the second start";
    closeByTitleBar();
}

// The window manager puts the window elsewhere, at another size, as it maps it, before the program has drawn it
// and learnt its title bar: the window stays there.
TEST_F(WindowUnderAWindowManager, APlaceTheWindowManagerGivesAtTheMapIsKept)
{
    const PlacementRule rule{"Tavrimo", {37, 45}, {1000, 700}};
    ASSERT_NO_FATAL_FAILURE(showScreen({1280, 1024}, rule));
    const std::optional<ManagedPlacement> placement = start();
    ASSERT_TRUE(placement.has_value());
    EXPECT_EQ(placement->frame.topLeft(), rule.frameTopLeft);
    EXPECT_EQ(placement->content.size(), rule.contentSize);
    EXPECT_FALSE(QTest::qWaitFor([&] { return display->placementOf(window) != placement; }, 1'000))
        << "moved from there to " << testing::PrintToString(display->placementOf(window));
    closeByTitleBar();
}

// Where a window that had crept up before was left: it comes back with its title bar on the screen.
TEST_F(WindowUnderAWindowManager, AFrameLeftAboveTheScreenComesBackBelowItsTop)
{
    ASSERT_NO_FATAL_FAILURE(showScreen({1280, 1024}));
    QSettings(home.filePath(QStringLiteral("config/Tavrimo/Tavrimo.conf")), QSettings::IniFormat)
        .setValue(QStringLiteral("window/frame"), QRect(100, -60, 1000, 700));
    const std::optional<ManagedPlacement> placement = start();
    ASSERT_TRUE(placement.has_value());
    EXPECT_EQ(placement->frame.topLeft(), QPoint(100, 0));
    EXPECT_EQ(placement->content.size(), QSize(1000, 700));
    closeByTitleBar();
}

// A frame saved on a larger screen, started on a smaller one: the whole frame, title bar and borders too, opens
// inside the screen, moved no further than it must.
TEST_F(WindowUnderAWindowManager, AFrameSavedOnALargerScreenOpensWholeOnASmallerOne)
{
    ASSERT_NO_FATAL_FAILURE(showScreen({1920, 1080}));
    ASSERT_TRUE(start().has_value());
    ASSERT_TRUE(moveAndResize({1000, 400}, {902, 675}).has_value());
    closeByTitleBar();

    ASSERT_NO_FATAL_FAILURE(showScreen({1024, 768}));
    const std::optional<ManagedPlacement> placement = start();
    ASSERT_TRUE(placement.has_value());
    EXPECT_EQ(placement->content.size(), QSize(902, 675)) << "it fits without shrinking";
    EXPECT_EQ(placement->frame.bottomRight(), QPoint(1023, 767)) << "in the screen's corner";
    closeByTitleBar();
    EXPECT_EQ(start(), placement) << "the second start";
    closeByTitleBar();
}

} // namespace
