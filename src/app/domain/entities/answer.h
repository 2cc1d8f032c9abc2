#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

namespace tavrimo {

// One answer option of a question. Immutable and shared; two answers are equal only when they are
// the same one (copies of it), never by content.
class Answer {
public:
    // What an answer is made of, as it is stored.
    struct Fields {
        std::int32_t id = 0;
        QString text;
        bool isCorrect = false;
        bool operator==(const Fields &) const = default;
    };

    Answer(int id, QString text, bool isCorrect);

    // The answers of one question, in order, sharing one allocation: a course load makes tens of
    // thousands of them. `fieldsAt(i)` gives the i-th answer's fields, moved into that allocation.
    template <typename FieldsAt>
    static QList<Answer> group(qsizetype count, FieldsAt fieldsAt)
    {
        const auto block = std::make_shared<Fields[]>(std::size_t(count));
        QList<Answer> answers;
        answers.reserve(count);
        // Each answer keeps the whole block alive through its own handle on it.
        for (qsizetype i = 0; i < count; ++i) {
            block[i] = fieldsAt(i);
            answers.append(Answer(std::shared_ptr<const Fields>(block, &block[i])));
        }
        return answers;
    }

    int id() const { return m_data->id; }
    const QString &text() const { return m_data->text; }
    bool isCorrect() const { return m_data->isCorrect; }

    QString toString() const;
    bool operator==(const Answer &other) const { return m_data == other.m_data; }

private:
    explicit Answer(std::shared_ptr<const Fields> data) : m_data(std::move(data)) {}

    std::shared_ptr<const Fields> m_data;
};

} // namespace tavrimo
