#pragma once

#include <QVariantMap>

class QQmlEngine;
class QQuickItem;

namespace tavrimo {

// Makes the engine ready for the application's views: the module's types, the bundled fonts
// and the image providers. Safe to call more than once.
void prepareQmlEngine(QQmlEngine &engine);

// Loads every image format plugin now rather than with the first picture drawn.
void loadImageFormatPlugins();

// Creates a view of a type of the Tavrimo module; throws with the QML errors when it cannot.
QQuickItem *createQmlView(QQmlEngine &engine, const QString &typeName, const QVariantMap &properties = {});

} // namespace tavrimo
