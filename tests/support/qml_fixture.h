#pragma once

#include "components/kit/tinted_icon_provider.h"
#include "components/theme/app_theme.h"
#include "components/theme/bundled_fonts.h"
#include "components/theme/theme_accessor.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <memory>

void qml_register_types_Tavrimo_Kit();

namespace tavrimo::testing {

// An engine that knows the application's QML module, with the bundled fonts loaded.
class AppQmlEngine : public QQmlEngine {
public:
    AppQmlEngine()
    {
        static const bool registered = [] {
            qml_register_types_Tavrimo_Kit();
            loadBundledFonts();
            return true;
        }();
        Q_UNUSED(registered);
        addImportPath(QStringLiteral("qrc:/"));
        addImageProvider(QLatin1String(TintedIconProvider::providerId), new TintedIconProvider);
    }

    ThemeAccessor *themeAccessor()
    {
        const int typeId = qmlTypeId("Tavrimo.Kit", 1, 0, "ThemeAccessor");
        return singletonInstance<ThemeAccessor *>(typeId);
    }
};

// Makes nothing by itself: a test that sets it on an engine makes each next step of an asynchronous creation
// (incubateFor), and sees what each step left.
class StepwiseIncubation : public QQmlIncubationController {};

// A test over such an engine.
class QmlFixture : public ::testing::Test {
protected:
    ThemeAccessor *themeAccessor() { return engine.themeAccessor(); }

    // Builds a root object from QML text; fails the test with the engine's errors when it does not load.
    std::unique_ptr<QObject> create(const QByteArray &qml)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/Tavrimo/tests/Fixture.qml")));
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object != nullptr) << component.errorString().toStdString();
        return object;
    }

    AppQmlEngine engine;
};

} // namespace tavrimo::testing
