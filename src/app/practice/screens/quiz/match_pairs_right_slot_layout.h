#pragma once

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration>
#include <optional>
#include <utility>

namespace tavrimo {

// Which right card stands in which row of the match-pairs board. A paired card stands in its left item's
// row; the free cards fill the rows left over in the order the user last saw them, so cards do not jump
// about when a pair is removed. One per page, for the life of the page.
class MatchPairsRightSlotLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using LeftPartners = QList<std::pair<int, std::optional<int>>>;

    explicit MatchPairsRightSlotLayout(QObject *parent = nullptr) : QObject(parent) {}

    // One entry per row (the longer column's count): the right id standing there, or none. While a swap
    // runs the remembered order stays as it is.
    QList<std::optional<int>> buildSlots(bool swapping, int questionId, const LeftPartners &leftPartners,
                                         const QList<int> &rightIds);
    // The travelling card and the one it displaced change places in the order; nothing without a displaced one.
    Q_INVOKABLE void applySwap(int displacedId, int movingId);

    // For QML: the left items as {id, partner (-1 for none)} maps and the right items as {id} maps; rows
    // without a card are -1.
    Q_INVOKABLE QVariantList slotsFor(bool swapping, int questionId, const QVariantList &leftItems,
                                      const QVariantList &rightItems);

private:
    QList<int> m_order;
    std::optional<int> m_questionId;
};

} // namespace tavrimo
