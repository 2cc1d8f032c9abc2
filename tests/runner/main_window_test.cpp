#include "engine/engine_view_controller.h"
#include "main_window.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

TEST(MainWindow, HasTheMinimumContentSize)
{
    MainWindow window;
    EXPECT_EQ(window.minimumSize(), QSize(800, 600));
    EXPECT_GE(window.width(), 800);
    EXPECT_GE(window.height(), 600);
    EXPECT_EQ(window.size(), MainWindow::initialSize(window.screen()->availableGeometry().size()));
}

struct InitialSizeCase {
    QSize available;
    QSize opened;
};

// The window opens no larger than the screen's free area, and never below the minimum.
TEST(MainWindow, OpensWithinTheScreen)
{
    const InitialSizeCase cases[] = {
        {{1920, 1080}, {1200, 800}}, {{1200, 800}, {1200, 800}}, {{1024, 740}, {1024, 740}},
        {{800, 600}, {800, 600}},    {{800, 570}, {800, 600}},   {{640, 480}, {800, 600}},
    };
    for (const InitialSizeCase &c : cases)
        EXPECT_EQ(MainWindow::initialSize(c.available), c.opened) << c.available.width() << "x" << c.available.height();
}

TEST(EngineViewController, LaunchViewStaysUntilTheFirstFrameIsAllowed)
{
    MainWindow window;
    engine::EngineViewController engine(window);
    engine.showLaunchView();
    engine.frameGate().deferFirstFrame();

    QQmlComponent component(&engine.qmlEngine());
    component.setData("import QtQuick\nItem {}", QUrl());
    engine.setRootItem(qobject_cast<QQuickItem *>(component.create()));
    EXPECT_TRUE(engine.isShowingLaunchView());

    engine.frameGate().allowFirstFrame();
    EXPECT_FALSE(engine.isShowingLaunchView());
    EXPECT_EQ(engine.rootItem()->size(), window.contentItem()->size());
}

TEST(EngineViewController, AViewShownBeforeTheLaunchViewStays)
{
    MainWindow window;
    engine::EngineViewController engine(window);
    QQmlComponent component(&engine.qmlEngine());
    component.setData("import QtQuick\nItem {}", QUrl());
    engine.setRootItem(qobject_cast<QQuickItem *>(component.create()));

    engine.showLaunchView();

    EXPECT_FALSE(engine.isShowingLaunchView());
}

} // namespace
