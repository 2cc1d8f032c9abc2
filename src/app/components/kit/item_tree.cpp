#include "components/kit/item_tree.h"

namespace tavrimo {

bool ItemTree::holds(const QQuickItem *outer, const QQuickItem *item) const
{
    return outer && item && (outer == item || outer->isAncestorOf(item));
}

} // namespace tavrimo
