#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace testing_support {

// The application's navigator view over `router`, filling `window` at `size`, with the window shown
// and exposed, as the root view hosts it. Null, with a failure added, when the view does not load.
inline std::unique_ptr<QQuickItem> showNavigatorView(QQmlEngine &engine, QObject &router, QQuickWindow &window,
                                                     QSize size)
{
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Tavrimo/Kit/navigation/AppNavigatorView.qml")));
    std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{QStringLiteral("router"), QVariant::fromValue(&router)}})));
    if (!view) {
        ADD_FAILURE() << component.errorString().toStdString();
        return view;
    }
    window.resize(size);
    view->setParentItem(window.contentItem());
    view->setSize(window.size());
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    return view;
}

} // namespace testing_support
