// The answers of a stored question, read by our own reader of the wire format: it must accept what
// the generated parser accepts, with the same values, and refuse what it refuses.
#include "data/db/schema/blob_converters.h"
#include "data/db/sqlite/database_error.h"
#include "data/proto/database_blobs.pb.h"
#include "quiet_protobuf.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    tavrimo::fuzzing::quietProtobuf();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    std::optional<std::vector<tavrimo::QuestionAnswer>> ours;
    try {
        ours = tavrimo::QuestionAnswersConverter::fromSql(bytes);
    } catch (const tavrimo::DatabaseError &) {
    }
    tavrimo::proto::db::QuestionAnswerList generated;
    const bool parsed = generated.ParseFromArray(bytes.constData(), int(bytes.size()));
    if (parsed != ours.has_value())
        std::abort();
    if (!parsed)
        return 0;
    std::vector<tavrimo::QuestionAnswer> expected;
    for (const auto &answer : generated.answers())
        expected.push_back({answer.id(), QString::fromStdString(answer.text()), answer.is_correct()});
    if (*ours != expected)
        std::abort();
    return 0;
}
