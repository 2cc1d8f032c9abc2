/*
 * Gives a single answer an allocation of its own, unlike `group`, and prints answers without their
 * id.
 */
#include "domain/entities/answer.h"

namespace tavrimo {

Answer::Answer(int id, QString text, bool isCorrect)
    : m_data(std::make_shared<const Fields>(Fields{id, std::move(text), isCorrect}))
{
}

QString Answer::toString() const
{
    return QStringLiteral("Answer{text: %1, isCorrect: %2}")
        .arg(text(), isCorrect() ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace tavrimo
