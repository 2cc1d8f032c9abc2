#include "app/lifecycle/window_input_lull.h"
#include "support/settle.h"
#include "support/view_probes.h"
#include "support/virtual_timer_source.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace std::chrono_literals;

namespace tavrimo {
namespace {

class WindowInputLullTest : public ::testing::Test {
protected:
    // The window draws only the frames a case reports by hand, as the render loop reports them: its inputs
    // change nothing on screen, and the frames it still owes from its showing are drawn before the case
    // starts (its first frame asks for another, which can come after the case's input and be taken for that
    // input's frame).
    void SetUp() override
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\n"
                          "Window {\n"
                          "    width: 240; height: 160; visible: true\n"
                          "    Rectangle { objectName: 'spot'; anchors.fill: parent; color: 'white' }\n"
                          "}\n",
                          QUrl());
        window.reset(qobject_cast<QQuickWindow *>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(testing_support::settle(*window));
        ASSERT_TRUE(testing_support::nextFrame(*window));
        lull = std::make_unique<WindowInputLull>(*window, timers);
    }

    // Starts a wait that notes its end in `over`.
    QCoro::Task<> waitForLull()
    {
        auto waiting = lull->wait();
        co_await std::move(waiting);
        over = true;
    }

    // Lets virtual time pass a look at a time, the window running between.
    void pass(std::chrono::milliseconds time)
    {
        for (auto passed = 0ms; passed < time; passed += WindowInputLull::kLook) {
            timers.advance(WindowInputLull::kLook);
            QCoreApplication::processEvents();
        }
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    VirtualTimerSource timers;
    std::unique_ptr<WindowInputLull> lull;
    bool over = false;
};

TEST_F(WindowInputLullTest, WithoutInputItComesAfterTheQuietTime)
{
    auto waiting = waitForLull();
    pass(WindowInputLull::kQuiet - WindowInputLull::kLook);
    EXPECT_FALSE(over);
    pass(WindowInputLull::kLook);
    EXPECT_TRUE(over);
}

// A click just after the window became active (the one that activated it) starts the quiet time anew, and the
// wait lasts until a frame drawn after it.
TEST_F(WindowInputLullTest, AClickHoldsItUntilTheQuietTimeAfterTheClickAndItsFrame)
{
    auto waiting = waitForLull();
    pass(WindowInputLull::kQuiet / 2);
    ASSERT_TRUE(testing_support::clickCentre(
        *window, testing_support::shownItem(window->contentItem(), QStringLiteral("spot"))));
    pass(WindowInputLull::kQuiet - WindowInputLull::kLook);
    EXPECT_FALSE(over) << "the quiet time counts from the click";
    pass(WindowInputLull::kQuiet);
    EXPECT_FALSE(over) << "the click's frame is not drawn yet";

    emit window->afterAnimating();
    emit window->afterRendering();
    pass(WindowInputLull::kLook);
    EXPECT_TRUE(over);
}

// Each further input starts the quiet time anew: a person still clicking is not in a lull because their first
// click is long past.
TEST_F(WindowInputLullTest, TheQuietTimeCountsFromTheLatestInput)
{
    auto waiting = waitForLull();
    QQuickItem *spot = testing_support::shownItem(window->contentItem(), QStringLiteral("spot"));
    ASSERT_TRUE(testing_support::clickCentre(*window, spot));
    pass(WindowInputLull::kQuiet - WindowInputLull::kLook);
    ASSERT_TRUE(testing_support::clickCentre(*window, spot));
    emit window->afterAnimating();
    emit window->afterRendering();
    pass(WindowInputLull::kQuiet - WindowInputLull::kLook);
    EXPECT_FALSE(over) << "the quiet time counts from the second click";
    pass(WindowInputLull::kLook);
    EXPECT_TRUE(over);
}

// An input whose frame never comes (it changed nothing) holds the work back for the longest wait only.
TEST_F(WindowInputLullTest, AnInputNoFrameAnswersEndsItAtTheLongestWait)
{
    auto waiting = waitForLull();
    QTest::keyClick(window.get(), Qt::Key_A);
    pass(WindowInputLull::kQuiet * 2);
    EXPECT_FALSE(over);
    pass(WindowInputLull::kMostWait);
    EXPECT_TRUE(over);
}

} // namespace
} // namespace tavrimo
