/*
 * Answers containment through visual parents, with null inside nothing, and forces pending layouts
 * bottom up, since an outer layout places its children by sizes the inner ones settle.
 */
#include "components/kit/item_tree.h"

namespace tavrimo {

bool ItemTree::holds(const QQuickItem *outer, const QQuickItem *item) const
{
    return outer && item && (outer == item || outer->isAncestorOf(item));
}

void ItemTree::layOut(QQuickItem *item) const
{
    if (!item)
        return;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        layOut(child);
    // Positioners and item views alike offer it.
    if (item->metaObject()->indexOfMethod("forceLayout()") >= 0)
        QMetaObject::invokeMethod(item, "forceLayout");
}

} // namespace tavrimo
