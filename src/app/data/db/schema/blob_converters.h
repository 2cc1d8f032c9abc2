#pragma once

#include "domain/entities/answer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

namespace tavrimo {

// One stored answer of a question, in the stored order.
using QuestionAnswer = Answer::Fields;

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
    static std::vector<QuestionAnswer> fromSql(QByteArrayView bytes);
    // The same answers as one group (`Answer::group`), made without an intermediate list.
    static QList<Answer> answersFromSql(QByteArrayView bytes);
};

} // namespace tavrimo
