#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQmlIntegration>

namespace tavrimo {

// Where an item lies among the window's items: the keyboard's owners ask it as the focus moves.
class ItemTree : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Whether `item` is `outer` or lies inside it (following the items' parents, as drawn).
    Q_INVOKABLE bool holds(const QQuickItem *outer, const QQuickItem *item) const;
};

} // namespace tavrimo
