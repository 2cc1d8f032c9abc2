#include "app_entry.h"

#include "engine/engine_view_controller.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

void tavrimoAppMain(engine::EngineViewController &engine)
{
    engine.qmlEngine().addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent root(&engine.qmlEngine(), QUrl(QStringLiteral("qrc:/Tavrimo/Main.qml")));
    engine.setRootItem(qobject_cast<QQuickItem *>(root.create()));
}
