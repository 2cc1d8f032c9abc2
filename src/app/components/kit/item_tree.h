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
    // Lays out at once the columns, rows and lists in `item` and under it, the innermost first, so that the
    // places of their items read right now: they otherwise move them only before the next frame.
    Q_INVOKABLE void layOut(QQuickItem *item) const;
};

} // namespace tavrimo
