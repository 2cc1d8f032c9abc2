#include "data/db/schema/blob_converters.h"

#include "data/db/schema/blob_message.h"
#include "data/proto/database_blobs.pb.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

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

using google::protobuf::io::CodedInputStream;

// An answer as it lies in the stored bytes.
struct StoredAnswer {
    std::int32_t id = 0;
    QByteArrayView text;
    bool isCorrect = false;
};

enum WireType : std::uint32_t { varint = 0, lengthDelimited = 2 };

constexpr std::uint32_t tagOf(std::uint32_t field, WireType type)
{
    return field << 3 | type;
}

[[noreturn]] void damaged()
{
    throw DamagedContentError(QStringLiteral("Stored QuestionAnswerList is damaged"));
}

std::uint64_t readVarint(CodedInputStream &in)
{
    std::uint64_t value = 0;
    if (!in.ReadVarint64(&value))
        damaged();
    return value;
}

// A length-delimited value, as a view on the input.
QByteArrayView readBytes(CodedInputStream &in)
{
    std::uint32_t size = 0;
    if (!in.ReadVarint32(&size))
        damaged();
    if (size == 0)
        return {};
    const void *data = nullptr;
    int available = 0;
    if (!in.GetDirectBufferPointer(&data, &available) || size > std::uint32_t(available))
        damaged();
    in.Skip(int(size));
    return QByteArrayView(static_cast<const char *>(data), qsizetype(size));
}

// Calls `read(tag, in)` for each field of the message in `bytes`; fields it does not read
// (it returns false) are skipped, as a parser skips fields it does not know. What the generated
// parser refuses is damaged here too: a tag longer than 5 bytes, a field numbered 0, a group end
// without its start.
template <typename Read>
void readFields(QByteArrayView bytes, Read read)
{
    constexpr int kLongestTag = 5;
    CodedInputStream in(reinterpret_cast<const std::uint8_t *>(bytes.data()), int(bytes.size()));
    for (;;) {
        const int tagStart = in.CurrentPosition();
        const std::uint32_t tag = in.ReadTag();
        if (tag == 0)
            break;
        if (in.CurrentPosition() - tagStart > kLongestTag
            || google::protobuf::internal::WireFormatLite::GetTagFieldNumber(tag) == 0)
            damaged();
        if (read(tag, in))
            continue;
        if (!google::protobuf::internal::WireFormatLite::SkipField(&in, tag))
            damaged();
    }
    if (!in.ConsumedEntireMessage())
        damaged();
}

// The stored list (QuestionAnswerList) read in place, without a message: a course load reads
// every answer of the course, and each text goes from the row's bytes straight into its QString.
const std::vector<StoredAnswer> &storedAnswers(QByteArrayView bytes)
{
    thread_local std::vector<StoredAnswer> answers;
    answers.clear();
    readFields(bytes, [](std::uint32_t tag, CodedInputStream &in) {
        if (tag != tagOf(1, lengthDelimited))
            return false;
        StoredAnswer &answer = answers.emplace_back();
        readFields(readBytes(in), [&](std::uint32_t answerTag, CodedInputStream &item) {
            switch (answerTag) {
            case tagOf(1, varint):
                answer.id = std::int32_t(readVarint(item));
                return true;
            case tagOf(2, lengthDelimited):
                answer.text = readBytes(item);
                return true;
            case tagOf(3, varint):
                answer.isCorrect = readVarint(item) != 0;
                return true;
            default:
                return false;
            }
        });
        return true;
    });
    return answers;
}

QuestionAnswer answerOf(const StoredAnswer &stored)
{
    return {stored.id, QString::fromUtf8(stored.text), stored.isCorrect};
}

} // namespace

std::vector<QuestionAnswer> QuestionAnswersConverter::fromSql(QByteArrayView bytes)
{
    const auto &stored = storedAnswers(bytes);
    std::vector<QuestionAnswer> answers;
    answers.reserve(stored.size());
    for (const StoredAnswer &answer : stored)
        answers.push_back(answerOf(answer));
    return answers;
}

QList<Answer> QuestionAnswersConverter::answersFromSql(QByteArrayView bytes)
{
    const auto &stored = storedAnswers(bytes);
    return Answer::group(qsizetype(stored.size()), [&](qsizetype i) { return answerOf(stored[std::size_t(i)]); });
}

} // namespace tavrimo
