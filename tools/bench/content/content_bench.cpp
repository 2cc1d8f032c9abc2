// Decrypting and parsing a 20,000-question course file, against decrypting it alone; and the parse alone
// against the plain generated parser reading the same bytes onto the heap. The program's parse goes into an
// arena sized for the file.
//
//   build/ci/tools/bench/content/content_bench
#include "data/content/content_decoder.h"
#include "data/content/crypto.h"
#include "data/proto/course_content.pb.h"
#include "fake_server/content_encryption.h"
#include "fake_server/course_fixtures.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
using tavrimo::ContentDecoder;
using tavrimo::Crypto;
using tavrimo::proto::courses::QuestionsProto;

constexpr int kQuestionCount = 20'000;
constexpr int kQuestionsPerTheme = 100; // 200 themes, as the large bank on the fake server

const QByteArray &largeCourseFile()
{
    static const QByteArray encrypted = [] {
        const std::string plain =
            testing_support::generateCourseContent(QStringLiteral("Терапия"), kQuestionCount, kQuestionsPerTheme)
                .SerializeAsString();
        return testing_support::encryptContent(QByteArray(plain.data(), qsizetype(plain.size())));
    }();
    return encrypted;
}

void DecryptOnly(benchmark::State &state)
{
    const QByteArray &file = largeCourseFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(Crypto::decrypt(file));
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(DecryptOnly)->Unit(benchmark::kMillisecond);

// Times every step of every iteration, so the ratios compare the same runs.
void DecryptAndParse(benchmark::State &state)
{
    const QByteArray &file = largeCourseFile();
    Clock::duration decrypting{};
    Clock::duration total{};
    Clock::duration bareParsing{};
    for (auto _ : state) {
        const auto start = Clock::now();
        const QByteArray plain = Crypto::decrypt(file);
        const auto decrypted = Clock::now();
        {
            // Freed with the arena, as the program frees it.
            google::protobuf::Arena arena(ContentDecoder::arenaOptionsFor(plain.size()));
            const QuestionsProto &course = ContentDecoder::parse<QuestionsProto>(plain, arena);
            benchmark::DoNotOptimize(course.questions_size());
        }
        decrypting += decrypted - start;
        total += Clock::now() - start;
        const auto bareStart = Clock::now();
        {
            QuestionsProto bare;
            if (!bare.ParseFromArray(plain.constData(), int(plain.size())))
                state.SkipWithError("the plain parser refused the course");
            benchmark::DoNotOptimize(bare.questions_size());
        }
        bareParsing += Clock::now() - bareStart;
    }
    using Ms = std::chrono::duration<double, std::milli>;
    const double runs = double(state.iterations());
    state.counters["file_MB"] = double(file.size()) / 1e6;
    state.counters["decrypt_ms"] = Ms(decrypting).count() / runs;
    state.counters["decrypt_parse_ms"] = Ms(total).count() / runs;
    state.counters["ratio_to_decrypt"] = double(total.count()) / double(decrypting.count());
    const Clock::duration parsing = total - decrypting;
    state.counters["parse_ms"] = Ms(parsing).count() / runs;
    state.counters["bare_parse_ms"] = Ms(bareParsing).count() / runs;
    state.counters["parse_ratio_to_bare"] = double(parsing.count()) / double(bareParsing.count());
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(DecryptAndParse)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
