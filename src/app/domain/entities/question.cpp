/*
 * Builds questions around one shared constant data block, so a copy of a question copies only a
 * pointer.
 */
#include "domain/entities/question.h"

#include <QStringList>

namespace tavrimo {

Question::Question(QuestionId id, int number, QString text, QList<Answer> answers, std::optional<QString> imageRef)
    : m_data(std::make_shared<const Data>(
        Data{std::move(id), number, std::move(text), std::move(answers), std::move(imageRef)}))
{
}

// Allocates a new data block, so the result is unequal to this question even when the answers are
// the same.
Question Question::withAnswers(QList<Answer> answers) const
{
    return Question(id(), number(), text(), std::move(answers), imageRef());
}

QString Question::toString() const
{
    QStringList answerTexts;
    for (const Answer &answer : answers())
        answerTexts << answer.toString();
    // One arg() call fills all places in a single pass, so a "%1" within the question text stays
    // as it is.
    return QStringLiteral("Question{id: QuestionId(%1, %2), number: %3, text: %4, answers: [%5], imageRef: %6}")
        .arg(QString::number(id().id), id().courseId.toString(), QString::number(number()), text(),
             answerTexts.join(QStringLiteral(", ")), imageRef().value_or(QStringLiteral("null")));
}

} // namespace tavrimo
