/*
 * Holds protobuf messages against fixed bytes in three ways: protoc encodes the text form, protoc
 * decodes the bytes, and the generated classes read and write them. The test class loads a
 * fixture's .txtpb and .hex files before the test body runs. The comparisons are exact, so the
 * text has to be laid out as protobuf prints it and the bytes ordered as protobuf writes them.
 */
#include <QFile>
#include <QTemporaryFile>
#include <cstdio>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each fixture is a message in text form next to the bytes the server puts on the wire for it,
// written by hand from the field numbers and types.
struct Fixture {
    const char *name;
    // The full message name, used both on protoc's command line and to find the generated class.
    // protoFile is relative to the proto root.
    const char *type;
    const char *protoFile;
};

QByteArray readFixture(const char *name, const char *extension)
{
    QFile file(QStringLiteral(TAVRIMO_PROTO_FIXTURES "/%1.%2").arg(QLatin1String(name), QLatin1String(extension)));
    // A file that can't be opened fails the test here and then reads as empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name << "." << extension;
    return file.readAll();
}

// Through popen rather than QProcess: Qt's child reaping trips valgrind, and these tests run under it.
QByteArray runProtoc(const char *mode, const Fixture &fixture, const QByteArray &input)
{
    // popen gives a pipe in one direction only, so the input goes through a file. It is removed
    // when the function returns, after protoc has ended.
    QTemporaryFile inputFile;
    EXPECT_TRUE(inputFile.open());
    inputFile.write(input);
    // protoc opens the file by name and would miss bytes still waiting in Qt's buffer.
    inputFile.flush();
    // For encoding a streak state the arguments end in --encode=tavrimo.proto.api.StreakState
    // data/proto/api_streak.proto, followed by the input redirect. The quotes keep paths with
    // spaces whole.
    const QByteArray command = QByteArray("'" TAVRIMO_PROTOC "' -I '" TAVRIMO_PROTO_ROOT "' --") + mode + "="
        + fixture.type + " " + fixture.protoFile + " < '" + inputFile.fileName().toLocal8Bit() + "'";
    FILE *protoc = popen(command.constData(), "r");
    EXPECT_NE(protoc, nullptr);
    QByteArray output;
    char chunk[4096];
    while (protoc && !feof(protoc)) {
        const size_t read = fread(chunk, 1, sizeof chunk, protoc);
        // The last read is usually shorter than the buffer, so only the bytes read are appended.
        output.append(chunk, qsizetype(read));
    }
    // pclose waits for protoc and returns its exit status. A pipe that never opened counts as -1
    // and fails as well.
    EXPECT_EQ(protoc ? pclose(protoc) : -1, 0) << command.constData();
    return output;
}

class ProtocFixtureTest : public ::testing::TestWithParam<Fixture> {
protected:
    QByteArray text = readFixture(GetParam().name, "txtpb");
    // fromHex() skips characters that aren't hex digits, so the file may use spaces and line
    // breaks.
    QByteArray wire = QByteArray::fromHex(readFixture(GetParam().name, "hex"));
};

TEST_P(ProtocFixtureTest, ProtocEncodesTheTextToTheWireBytes)
{
    // Spaced hex makes a mismatch readable in the failure output.
    EXPECT_EQ(runProtoc("encode", GetParam(), text).toHex(' '), wire.toHex(' '));
}

TEST_P(ProtocFixtureTest, ProtocDecodesTheWireBytesToTheText)
{
    EXPECT_EQ(runProtoc("decode", GetParam(), wire), text);
}

TEST_P(ProtocFixtureTest, GeneratedCodeReadsAndWritesTheWireBytes)
{
    const google::protobuf::Descriptor *descriptor =
        google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(GetParam().type);
    ASSERT_NE(descriptor, nullptr);
    // New() hands ownership to the caller, hence the unique_ptr.
    const std::unique_ptr<google::protobuf::Message> message(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
    ASSERT_TRUE(message->ParseFromArray(wire.constData(), int(wire.size())));

    std::string printed;
    google::protobuf::TextFormat::PrintToString(*message, &printed);
    EXPECT_EQ(QByteArray::fromStdString(printed), text);
    EXPECT_EQ(QByteArray::fromStdString(message->SerializeAsString()).toHex(' '), wire.toHex(' '));
}

// The fixture name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores. A new fixture needs an entry here and both of its files.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ProtocFixtureTest,
    ::testing::Values(
        Fixture{"login_event_out", "tavrimo.proto.api.LoginEventOut", "data/proto/api_account.proto"},
        Fixture{"streak_state", "tavrimo.proto.api.StreakState", "data/proto/api_streak.proto"},
        Fixture{"user_progress_sync_event", "tavrimo.proto.api.UserProgressSyncEvent", "data/proto/api_progress.proto"},
        Fixture{"cleanup_user_progress_event_out", "tavrimo.proto.api.CleanupUserProgressEventOut",
                "data/proto/api_progress.proto"},
        Fixture{"saved_quiz", "tavrimo.proto.saved.Quiz", "data/proto/saved_quiz.proto"},
        Fixture{"ordering_progress", "tavrimo.proto.saved.PracticeQuestionProgress", "data/proto/saved_quiz.proto"},
        Fixture{"task_topic", "tavrimo.proto.tasks.TaskTopicProto", "data/proto/clinical_case_content.proto"},
        Fixture{"practice_question", "tavrimo.proto.practice.PracticeQuestion", "data/proto/practice_content.proto"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
