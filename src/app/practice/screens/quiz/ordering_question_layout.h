#pragma once

#include "components/theme/text_style.h"
#include "practice/screens/quiz/ordering_layout_decision.h"

#include <QObject>
#include <QVariant>
#include <QtQmlIntegration>

namespace tavrimo {

// The ordering page's choice between an inline and a docked bank, made again whenever the page's size,
// its question or the text styles change; the texts are laid out in the styles the page draws them in.
class OrderingQuestionLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The page's `layoutState`, as its builder gave it.
    Q_PROPERTY(QVariant question MEMBER m_question NOTIFY inputChanged)
    Q_PROPERTY(qreal pageWidth MEMBER m_pageWidth NOTIFY inputChanged)
    Q_PROPERTY(qreal pageHeight MEMBER m_pageHeight NOTIFY inputChanged)
    Q_PROPERTY(qreal reservedBottom MEMBER m_reservedBottom NOTIFY inputChanged)
    Q_PROPERTY(tavrimo::TextStyle titleStyle MEMBER m_titleStyle NOTIFY inputChanged)
    Q_PROPERTY(tavrimo::TextStyle bodyStyle MEMBER m_bodyStyle NOTIFY inputChanged)
    Q_PROPERTY(tavrimo::TextStyle correctOrderStyle MEMBER m_correctOrderStyle NOTIFY inputChanged)
    Q_PROPERTY(bool showInline READ showInline NOTIFY decided)
    Q_PROPERTY(qreal inlineBankHeight READ inlineBankHeight NOTIFY decided)
    Q_PROPERTY(qreal dockedBankHeight READ dockedBankHeight NOTIFY decided)
public:
    explicit OrderingQuestionLayout(QObject *parent = nullptr);

    bool showInline() const { return m_decision.showInline; }
    qreal inlineBankHeight() const { return m_decision.inlineBankHeight; }
    qreal dockedBankHeight() const { return m_decision.dockedBankHeight; }

signals:
    void inputChanged();
    void decided();

private:
    void decide();

    QVariant m_question;
    qreal m_pageWidth = 0;
    qreal m_pageHeight = 0;
    qreal m_reservedBottom = 0;
    TextStyle m_titleStyle, m_bodyStyle, m_correctOrderStyle;
    OrderingQuestionLayoutDecision m_decision;
};

// The height of `text` laid out as one paragraph in `style`, wrapping as the page's texts do.
qreal textHeightIn(const TextStyle &style, const QString &text, qreal width);

} // namespace tavrimo
