#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace tavrimo {

// One stored answer of a question, in the stored order.
struct QuestionAnswer {
    std::int32_t id = 0;
    QString text;
    bool isCorrect = false;
    bool operator==(const QuestionAnswer &) const = default;
};

// Lists inside a row live in BLOB columns as one message each; an empty list is zero bytes.
// The read side fails with DatabaseError on bytes that are not the message.
struct IntArrayConverter {
    static QByteArray toSql(const std::vector<std::int32_t> &values);
    static std::vector<std::int32_t> fromSql(const QByteArray &bytes);
};

struct StringArrayConverter {
    static QByteArray toSql(const std::vector<QString> &values);
    static std::vector<QString> fromSql(const QByteArray &bytes);
};

struct QuestionAnswersConverter {
    static QByteArray toSql(const std::vector<QuestionAnswer> &answers);
    static std::vector<QuestionAnswer> fromSql(const QByteArray &bytes);
};

} // namespace tavrimo
