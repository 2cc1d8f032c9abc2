// The saved running quiz ("current_exam.bin") read back from disk, with its checks.
#include "quiet_protobuf.h"
#include "quiz/data/saved_quiz_codec.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    tavrimo::fuzzing::quietProtobuf();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        tavrimo::decodeSavedQuiz(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const tavrimo::SavedQuizError &) {
    }
    return 0;
}
