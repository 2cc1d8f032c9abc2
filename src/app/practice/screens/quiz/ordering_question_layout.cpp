/*
 * Measures the ordering page's texts with QTextLayout and passes the heights to the layout
 * decision. A change of an input property runs the decision again at once, and listeners are told
 * only when the result differs. While the question or the page width is missing, the previous
 * decision stays.
 */
#include "practice/screens/quiz/ordering_question_layout.h"

#include "practice/screens/quiz/ordering_question_view_builder.h"

#include <QTextLayout>

namespace tavrimo {

qreal textHeightIn(const TextStyle &style, const QString &text, qreal width)
{
    QTextLayout layout(text, style.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width settles how much text the line takes, so it must be set before the height is
        // read or the next line is created.
        line.setLineWidth(width);
        // Three lines at a style line height of 24 give 72; a style without one uses the font's
        // own height.
        height += style.lineHeight() > 0 ? style.lineHeight() : line.height();
    }
    layout.endLayout();
    return height;
}

OrderingQuestionLayout::OrderingQuestionLayout(QObject *parent) : QObject(parent)
{
    connect(this, &OrderingQuestionLayout::inputChanged, this, &OrderingQuestionLayout::decide);
}

void OrderingQuestionLayout::decide()
{
    // Each property signals its own change, so this can run before the others are set.
    if (!m_question.canConvert<OrderingQuestionState>() || m_pageWidth <= 0)
        return;
    const auto state = m_question.value<OrderingQuestionState>();
    if (!state.question)
        return;
    const auto height = [this](OrderingTextStyle style, const QString &text, qreal width) {
        switch (style) {
        case OrderingTextStyle::questionTitle:
            return textHeightIn(m_titleStyle, text, width);
        case OrderingTextStyle::body:
            return textHeightIn(m_bodyStyle, text, width);
        case OrderingTextStyle::correctOrder:
            return textHeightIn(m_correctOrderStyle, text, width);
        }
        return qreal(0);
    };
    const OrderingQuestionLayoutDecision next =
        decideOrderingQuestionLayout({m_pageWidth, m_pageHeight}, state, m_reservedBottom, height);
    if (next == m_decision)
        return;
    m_decision = next;
    emit decided();
}

} // namespace tavrimo

#include "moc_ordering_question_layout.cpp"
