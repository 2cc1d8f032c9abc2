#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration>

namespace tavrimo {

// Keeps the rows of a list in the Tab order of their places. A list makes rows as it scrolls to them and drops
// those far from sight; a row made again comes last among its siblings, which is where Tab would reach it, so Tab
// and Shift+Tab would jump across the list. Put it inside the list: `ListTabOrder { list: theList }`.
class ListTabOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *list READ list WRITE setList NOTIFY listChanged)
public:
    explicit ListTabOrder(QObject *parent = nullptr);

    QQuickItem *list() const { return m_list; }
    void setList(QQuickItem *list);

signals:
    void listChanged();

private:
    void scheduleOrdering();
    void putInOrder();

    QPointer<QQuickItem> m_list;
    QMetaObject::Connection m_rowsChanged;
    bool m_scheduled = false;
};

} // namespace tavrimo
