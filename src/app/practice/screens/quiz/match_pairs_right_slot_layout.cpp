/*
 * Assigns right card ids to board rows from the current pairs and a remembered order. Each call
 * brings that order in line with the question's right items, puts partners in their rows and fills
 * the gaps with free cards. The result becomes the new order unless a swap is running. The QML
 * entry point only converts its maps to these types and back.
 */
#include "practice/screens/quiz/match_pairs_right_slot_layout.h"

#include <QVariantMap>
#include <algorithm>

namespace tavrimo {

QList<std::optional<int>> MatchPairsRightSlotLayout::buildSlots(bool swapping, int questionId,
                                                                const LeftPartners &leftPartners,
                                                                const QList<int> &rightIds)
{
    if (m_questionId == questionId) {
        // Ids that are gone drop out and new ones join at the end, so the remaining cards keep
        // their relative order.
        m_order.removeIf([&](int id) { return !rightIds.contains(id); });
        for (const int id : rightIds) {
            if (!m_order.contains(id))
                m_order.append(id);
        }
    } else {
        m_order = rightIds;
        m_questionId = questionId;
    }
    QList<std::optional<int>> rows(std::max(leftPartners.size(), rightIds.size()));
    QList<int> partners;
    for (qsizetype row = 0; row < leftPartners.size(); ++row) {
        if (const std::optional<int> partner = leftPartners[row].second) {
            rows[row] = partner;
            partners.append(*partner);
        }
    }
    // With order 1, 2, 3 and the first row paired with 3, the rows become 3, 1, 2. The iterator
    // only moves forward, so a free card is placed once, and m_order must not change while it is
    // in use.
    auto free = m_order.cbegin();
    for (std::optional<int> &slot : rows) {
        if (slot)
            continue;
        free = std::find_if(free, m_order.cend(), [&](int id) { return !partners.contains(id); });
        if (free == m_order.cend())
            break;
        slot = *free++;
    }
    // Storing what is shown keeps a card in place once unpaired: after 3, 1, 2 above, removing the
    // pair gives 3, 1, 2 again.
    if (!swapping) {
        m_order.clear();
        for (const std::optional<int> &slot : rows) {
            if (slot)
                m_order.append(*slot);
        }
    }
    return rows;
}

void MatchPairsRightSlotLayout::applySwap(int displacedId, int movingId)
{
    // indexOf gives -1 for an id outside the order, and then nothing moves.
    const qsizetype displaced = m_order.indexOf(displacedId);
    const qsizetype moving = m_order.indexOf(movingId);
    if (displaced >= 0 && moving >= 0)
        m_order.swapItemsAt(displaced, moving);
}

QVariantList MatchPairsRightSlotLayout::slotsFor(bool swapping, int questionId, const QVariantList &leftItems,
                                                 const QVariantList &rightItems)
{
    LeftPartners leftPartners;
    for (const QVariant &left : leftItems) {
        const QVariantMap item = left.toMap();
        // A missing entry reads as -1, no partner, while 0 is a valid id.
        const int partner = item.value(QStringLiteral("partner"), -1).toInt();
        leftPartners.append(
            {item.value(QStringLiteral("id")).toInt(), partner >= 0 ? std::optional(partner) : std::nullopt});
    }
    QList<int> rightIds;
    for (const QVariant &right : rightItems)
        rightIds.append(right.toMap().value(QStringLiteral("id")).toInt());
    QVariantList shown;
    for (const std::optional<int> &slot : buildSlots(swapping, questionId, leftPartners, rightIds))
        shown.append(slot.value_or(-1));
    return shown;
}

} // namespace tavrimo

#include "moc_match_pairs_right_slot_layout.cpp"
