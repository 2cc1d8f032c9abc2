#pragma once

#include <QString>
#include <memory>

namespace tavrimo {

// One answer option of a question. Immutable and shared; two answers are equal only when they are
// the same one (copies of it), never by content.
class Answer {
public:
    Answer(int id, QString text, bool isCorrect);

    int id() const { return m_data->id; }
    const QString &text() const { return m_data->text; }
    bool isCorrect() const { return m_data->isCorrect; }

    QString toString() const;
    bool operator==(const Answer &other) const { return m_data == other.m_data; }

private:
    struct Data {
        int id;
        QString text;
        bool isCorrect;
    };
    std::shared_ptr<const Data> m_data;
};

} // namespace tavrimo
