#pragma once

#include "components/theme/app_theme.h"
#include "components/theme/theme_accessor.h"
#include "support/screenshot.h"
#include "support/settle.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace testing_support {

// One view of the application's QML module at a time, alone in a window of the asked size and theme.
// Declare it after what the view reads, so the view goes first.
class ShownView {
public:
    // Replaces the view shown before; null, with a failure added, when the type does not load.
    QQuickItem *show(QQmlEngine &engine, tavrimo::ThemeAccessor &theme, const QByteArray &type,
                     const QVariantMap &properties, QSize size, bool dark)
    {
        root.reset();
        window.reset();
        theme.setTheme(tavrimo::AppThemeBuilder::build(dark, size.width() >= 800));
        // The palette blends into the new theme.
        if (!QTest::qWaitFor([&] { return coloursSettled(theme); }, kSettleTimeoutMs))
            ADD_FAILURE() << "the colours never reached the new theme";
        QQmlComponent component(&engine);
        component.setData("import Tavrimo\n" + type + " {}", QUrl(QStringLiteral("qrc:/Tavrimo/tests/View.qml")));
        root.reset(component.createWithInitialProperties(properties));
        auto *view = qobject_cast<QQuickItem *>(root.get());
        if (!view) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        window = std::make_unique<QQuickWindow>();
        window->resize(size);
        view->setParentItem(window->contentItem());
        view->setSize(size);
        window->show();
        window->requestActivate();
        // Showing asks for a frame after the first (a layer draws again once it has its picture, the pointer's hover
        // arrives). Settling does not wait for a frame only asked for, and after a quick first frame (the process's
        // caches already warm) it comes late: it is drawn here, so the frames a test counts are its own.
        if (!QTest::qWaitForWindowActive(window.get()) || !settle(*window) || !nextFrame(*window))
            ADD_FAILURE() << "the view never settled";
        return view;
    }

    // Keeps a picture named after the view, the size and the theme (see saveScreenshot), once it is still.
    void shoot(const QString &name, QSize size, bool dark)
    {
        EXPECT_TRUE(settle(*window)) << name.toStdString();
        saveScreenshot(
            window->grabWindow(),
            QStringLiteral("%1_%2x%3_%4").arg(name).arg(size.width()).arg(size.height()).arg(dark ? "dark" : "light"));
    }

    std::unique_ptr<QObject> root;
    std::unique_ptr<QQuickWindow> window;
};

} // namespace testing_support
