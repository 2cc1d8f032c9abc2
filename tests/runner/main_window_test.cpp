#include "engine/engine_view_controller.h"
#include "main_window.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace {

TEST(MainWindow, HasTheMinimumContentSize)
{
    MainWindow window;
    EXPECT_EQ(window.minimumSize(), QSize(800, 600));
    EXPECT_GE(window.width(), 800);
    EXPECT_GE(window.height(), 600);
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
