#pragma once

#include "practice/screens/quiz/practice_question_view_state.h"

#include <QSizeF>
#include <functional>

namespace tavrimo {

// Where the bank of unplaced answers of an ordering question goes, and how high it is.
struct OrderingQuestionLayoutDecision {
    // Below the slots inside the scrolling content; otherwise docked to the bottom edge.
    bool showInline = false;
    qreal inlineBankHeight = 0;
    qreal dockedBankHeight = 0;
    bool operator==(const OrderingQuestionLayoutDecision &) const = default;
};

// The text styles the page lays its texts out in.
enum class OrderingTextStyle { questionTitle, body, correctOrder };

// The height of a text laid out as one paragraph in the style at most that wide.
using OrderingTextHeight = std::function<qreal(OrderingTextStyle style, const QString &text, qreal width)>;

// The docked bank's height for n answers: a 56-high tile each, 8 between, 24 above and 22 below,
// held within 56 … 330 (from five answers on the bank scrolls).
qreal computePracticeAnswerBankHeight(qsizetype answersCount);

// Inline only when the whole question with its bank fits in the page above the reserved bottom.
OrderingQuestionLayoutDecision decideOrderingQuestionLayout(QSizeF maxSize, const OrderingQuestionState &state,
                                                            qreal reservedBottom, const OrderingTextHeight &height);

} // namespace tavrimo
