#include "domain/entities/answer.h"

namespace tavrimo {

Answer::Answer(int id, QString text, bool isCorrect)
    : m_data(std::make_shared<const Fields>(Fields{id, std::move(text), isCorrect}))
{
}

QList<Answer> Answer::group(std::vector<Fields> fields)
{
    const auto block = std::make_shared<const std::vector<Fields>>(std::move(fields));
    QList<Answer> answers;
    answers.reserve(qsizetype(block->size()));
    // Each answer keeps the whole block alive through its own handle on it.
    for (const Fields &answer : *block)
        answers.append(Answer(std::shared_ptr<const Fields>(block, &answer)));
    return answers;
}

QString Answer::toString() const
{
    return QStringLiteral("Answer{text: %1, isCorrect: %2}")
        .arg(text(), isCorrect() ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace tavrimo
