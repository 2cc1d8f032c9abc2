/*
 * Decides whether the unplaced answers of an ordering question go below its slots or into a docked
 * bank, by adding up the heights of the whole page. Text heights come from the caller's callback;
 * the paddings, gaps and minimum heights are fixed numbers here. The sum is therefore right only
 * while the page is laid out with the same numbers.
 */
#include "practice/screens/quiz/ordering_layout_decision.h"

#include <algorithm>

namespace tavrimo {

namespace {

constexpr qreal kSideInsets = 32;

qreal inlineBankHeight(const OrderingQuestionState &state, qreal width, const OrderingTextHeight &height)
{
    const QList<PracticeQuizAnswer> available = state.availableAnswers();
    if (available.isEmpty())
        return 0;
    const qreal textWidth = std::max<qreal>(1, width - 32);
    // Two answers with 20-high texts give 8 + 22 for gap and padding, plus 56 each as 20 + 32 is
    // below the minimum: 142 in all.
    qreal total = 8 * (available.size() - 1) + 22;
    for (const PracticeQuizAnswer &answer : available)
        total += std::max<qreal>(height(OrderingTextStyle::body, answer.text, textWidth) + 32, 56);
    return total;
}

qreal slotHeight(bool hasHandle, const std::optional<QString> &text, qreal width, const OrderingTextHeight &height)
{
    // A drag handle narrows the text by 26, which can add a line. The lower bound of 1 keeps the
    // width positive on a very narrow page.
    const qreal textWidth = std::max<qreal>(1, width - 32 - (hasHandle ? 26 : 0));
    // An empty slot is measured with a one-character text, so it is as high as a slot with a
    // single line.
    return std::max<qreal>(height(OrderingTextStyle::body, text.value_or(QStringLiteral("1")), textWidth) + 32, 42);
}

qreal correctOrderHeight(const QStringList &texts, qreal width, const OrderingTextHeight &height)
{
    qreal total = height(OrderingTextStyle::correctOrder, QStringLiteral("Правильный ответ:"), width) + 8;
    for (int i = 0; i < texts.size(); ++i) {
        const QString line = QStringLiteral("%1. %2").arg(i + 1).arg(texts[i]);
        total += height(OrderingTextStyle::correctOrder, line, width - 24) + 20 + (i > 0 ? 8 : 0);
    }
    return total;
}

bool fitsInline(QSizeF maxSize, const OrderingQuestionState &state, qreal bankHeight, qreal reservedBottom,
                const OrderingTextHeight &height)
{
    const qreal width = maxSize.width() - kSideInsets;
    const QString title = QStringLiteral("%1. %2").arg(state.currentIndex + 1).arg(state.question->text);
    qreal slotsHeight = 0;
    for (int i = 0; i < state.question->correctOrderIds.size(); ++i) {
        const std::optional<int> placed = state.currentSlots.value(i);
        const std::optional<QString> text = placed ? std::optional(state.answerText(*placed)) : std::nullopt;
        slotsHeight += slotHeight(placed && !state.isSubmitted, text, width, height) + (i > 0 ? 12 : 0);
    }
    // The correct order takes up room only after a wrong answer was submitted.
    const qreal correctOrder = state.isSubmitted && state.currentResult == false
        ? correctOrderHeight(state.correctOrderTexts(), width, height) + 12
        : 0;
    const qreal bank = state.availableAnswers().isEmpty() ? 0 : bankHeight + 24 + 12;
    const qreal total =
        height(OrderingTextStyle::questionTitle, title, width) + 12 + slotsHeight + 16 + 48 + correctOrder + bank;
    // A 24-high title, two empty slots of 52 and a bank of 142 make 24 + 12 + 116 + 16 + 48 + 178
    // = 394. With the final 12 that is 406, which fits a 500-high page with 80 reserved.
    return total + 12 <= maxSize.height() - reservedBottom;
}

} // namespace

qreal computePracticeAnswerBankHeight(qsizetype answersCount)
{
    if (answersCount == 0)
        return 56;
    // One answer gives 102 and four give 294; five would need 358 and are held at 330.
    const qreal natural = 56.0 * answersCount + 8.0 * (answersCount - 1) + 24 + 22;
    return std::clamp<qreal>(natural, 56, 330);
}

OrderingQuestionLayoutDecision decideOrderingQuestionLayout(QSizeF maxSize, const OrderingQuestionState &state,
                                                            qreal reservedBottom, const OrderingTextHeight &height)
{
    OrderingQuestionLayoutDecision decision;
    const qsizetype available = state.availableAnswers().size();
    // The bank shrinks as answers are placed: with two of five left it is 166 high, not 330.
    decision.dockedBankHeight = std::min(computePracticeAnswerBankHeight(state.question->answers.size()),
                                         computePracticeAnswerBankHeight(available));
    decision.inlineBankHeight = inlineBankHeight(state, maxSize.width() - kSideInsets, height);
    // With no answer left there is no bank to place, and the page is not measured.
    decision.showInline =
        available > 0 && fitsInline(maxSize, state, decision.inlineBankHeight, reservedBottom, height);
    return decision;
}

} // namespace tavrimo
