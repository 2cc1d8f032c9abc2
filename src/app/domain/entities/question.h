#pragma once

#include "domain/entities/answer.h"
#include "domain/entities/question_id.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace tavrimo {

// One multiple-choice question. Immutable and shared; equal only to copies of itself.
class Question {
public:
    Question(QuestionId id, int number, QString text, QList<Answer> answers, std::optional<QString> imageRef);

    const QuestionId &id() const { return m_data->id; }
    // The number the content shows, not the position.
    int number() const { return m_data->number; }
    const QString &text() const { return m_data->text; }
    const QList<Answer> &answers() const { return m_data->answers; }
    // The complete address of the question's picture.
    const std::optional<QString> &imageRef() const { return m_data->imageRef; }

    Question withAnswers(QList<Answer> answers) const;

    QString toString() const;
    bool operator==(const Question &other) const { return m_data == other.m_data; }

private:
    struct Data {
        QuestionId id;
        int number;
        QString text;
        QList<Answer> answers;
        std::optional<QString> imageRef;
    };
    std::shared_ptr<const Data> m_data;
};

} // namespace tavrimo
