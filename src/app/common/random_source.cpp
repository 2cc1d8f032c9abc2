/*
 * Fills the positions in ascending order, then shuffles them in place, so each occurs exactly
 * once; size 0 gives an empty list.
 */
#include "common/random_source.h"

#include <QRandomGenerator>
#include <algorithm>
#include <numeric>

namespace tavrimo {

QList<qsizetype> SystemRandomSource::permutation(qsizetype size)
{
    QList<qsizetype> order(size);
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::shuffle(order.begin(), order.end(), *QRandomGenerator::global());
    return order;
}

} // namespace tavrimo
