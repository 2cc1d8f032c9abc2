#include "data/db/schema/blob_converters.h"

#include "data/db/schema/blob_message.h"
#include "data/proto/database_blobs.pb.h"

namespace tavrimo {

QByteArray IntArrayConverter::toSql(const std::vector<std::int32_t> &values)
{
    proto::db::IntArrayBlob message;
    message.mutable_values()->Add(values.begin(), values.end());
    return blob::toBytes(message);
}

std::vector<std::int32_t> IntArrayConverter::fromSql(const QByteArray &bytes)
{
    const auto message = blob::parse<proto::db::IntArrayBlob>(bytes);
    return {message.values().begin(), message.values().end()};
}

QByteArray StringArrayConverter::toSql(const std::vector<QString> &values)
{
    proto::db::StringArrayBlob message;
    for (const QString &value : values)
        message.add_values(value.toStdString());
    return blob::toBytes(message);
}

std::vector<QString> StringArrayConverter::fromSql(const QByteArray &bytes)
{
    const auto message = blob::parse<proto::db::StringArrayBlob>(bytes);
    std::vector<QString> values;
    values.reserve(message.values_size());
    for (const std::string &value : message.values())
        values.push_back(blob::text(value));
    return values;
}

QByteArray QuestionAnswersConverter::toSql(const std::vector<QuestionAnswer> &answers)
{
    proto::db::QuestionAnswerList message;
    for (const QuestionAnswer &answer : answers) {
        auto *item = message.add_answers();
        item->set_id(answer.id);
        item->set_text(answer.text.toStdString());
        item->set_is_correct(answer.isCorrect);
    }
    return blob::toBytes(message);
}

namespace {

// Read for every question of a course load: one message per thread, reused, instead of a new
// message with its answers and texts for every row.
const proto::db::QuestionAnswerList &parsedAnswers(QByteArrayView bytes)
{
    thread_local proto::db::QuestionAnswerList message;
    blob::parseInto(message, bytes);
    return message;
}

QuestionAnswer answerOf(const proto::db::QuestionAnswer &item)
{
    return {item.id(), blob::text(item.text()), item.is_correct()};
}

} // namespace

std::vector<QuestionAnswer> QuestionAnswersConverter::fromSql(QByteArrayView bytes)
{
    const auto &message = parsedAnswers(bytes);
    std::vector<QuestionAnswer> answers;
    answers.reserve(message.answers_size());
    for (const auto &item : message.answers())
        answers.push_back(answerOf(item));
    return answers;
}

QList<Answer> QuestionAnswersConverter::answersFromSql(QByteArrayView bytes)
{
    const auto &message = parsedAnswers(bytes);
    return Answer::group(message.answers_size(), [&](qsizetype i) { return answerOf(message.answers(int(i))); });
}

} // namespace tavrimo
