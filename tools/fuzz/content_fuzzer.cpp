// Downloaded content files: the cipher, then the messages the decrypted bytes must be, and the
// catalogue and the questions file on into what the application makes of them.
#include "data/content/content_decoder.h"
#include "data/content/sections_mapping.h"
#include "data/proto/clinical_case_content.pb.h"
#include "data/proto/course_content.pb.h"
#include "data/proto/practice_content.pb.h"
#include "data/repositories/questions_content.h"
#include "quiet_protobuf.h"

#include <cstddef>
#include <cstdint>

namespace {

template <typename Message>
void parse(const QByteArray &plain)
{
    try {
        const Message message = tavrimo::ContentDecoder::parse<Message>(plain);
        message.SerializeAsString();
    } catch (const tavrimo::ContentFormatException &) {
    }
}

void parseAll(const QByteArray &plain)
{
    try {
        tavrimo::toSections(tavrimo::ContentDecoder::parse<tavrimo::proto::courses::Sections>(plain));
    } catch (const tavrimo::ContentFormatException &) {
    }
    try {
        tavrimo::questionsContentFromFile(plain, tavrimo::CourseId{QStringLiteral("fuzz")});
    } catch (const tavrimo::ContentFormatException &) {
    }
    parse<tavrimo::proto::courses::PracticeInfo>(plain);
    parse<tavrimo::proto::tasks::TasksInfo>(plain);
    parse<tavrimo::proto::tasks::TaskProto>(plain);
    parse<tavrimo::proto::practice::PracticeIndex>(plain);
    parse<tavrimo::proto::practice::PracticeData>(plain);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    tavrimo::fuzzing::quietProtobuf();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    // The input as it would arrive, encrypted with the build's content key...
    try {
        parseAll(tavrimo::Crypto::decrypt(input));
    } catch (const tavrimo::ContentDecryptionException &) {
    }
    // ...and as the decrypted bytes, which is where the parsers of our own begin.
    parseAll(input);
    return 0;
}
