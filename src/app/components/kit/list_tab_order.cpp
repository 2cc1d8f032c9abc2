/*
 * Restacks the rows a list has made so that their sibling order follows their indexes. A change
 * among the content item's children only books one queued putInOrder(), which drops the booking
 * first so that later changes can book another.
 */
#include "components/kit/list_tab_order.h"

namespace tavrimo {

ListTabOrder::ListTabOrder(QObject *parent) : QObject(parent) {}

void ListTabOrder::setList(QQuickItem *list)
{
    if (m_list == list)
        return;
    disconnect(m_rowsChanged);
    m_list = list;
    auto *rows = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    if (rows)
        m_rowsChanged = connect(rows, &QQuickItem::childrenChanged, this, &ListTabOrder::scheduleOrdering);
    scheduleOrdering();
    emit listChanged();
}

// Once per turn of the event loop: a scroll makes and drops several rows at once.
void ListTabOrder::scheduleOrdering()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &ListTabOrder::putInOrder, Qt::QueuedConnection);
}

void ListTabOrder::putInOrder()
{
    m_scheduled = false;
    if (!m_list)
        return;
    const int count = m_list->property("count").toInt();
    QQuickItem *before = nullptr;
    for (int index = 0; index < count; ++index) {
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(m_list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
        if (!row)
            continue;
        // Places without a made row are skipped and the last made one stays the anchor: with rows
        // 3, 4 and 7 made, 4 goes after 3 and 7 after 4.
        if (before)
            row->stackAfter(before);
        before = row;
    }
}

} // namespace tavrimo
