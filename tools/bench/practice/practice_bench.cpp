// Loading the practice content of the largest fake course (100 stations, 5,000 questions) from
// its obscured file into memory, against reading the same file, restoring it with the XOR key and
// parsing it, with nothing else.
//
//   build/ci/tools/bench/practice/practice_bench
#include "data/content/xor_crypto.h"
#include "data/proto/practice_content.pb.h"
#include "fake_server/practice_fixtures.h"
#include "practice/practice_file_storage_impl.h"
#include "ratio_counters.h"
#include "resident_bytes.h"
#include "support/await.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace tavrimo;

const CourseId kCourse{QStringLiteral("therapy_full")};
// Writing the file and both ways of reading it use this one key; with another key the restored
// bytes would not parse.
const QByteArray kKey(64, 'p');

// The obscured file of the large practice, written once by the program's own store.
struct LargePracticeFile {
    LargePracticeFile()
    {
        PracticeFileStorageImpl files(folder.path(), kKey);
        auto data = std::make_shared<const proto::practice::PracticeData>(
            testing_support::generatedPractice(100, 50, QStringLiteral("v1")));
        testing_support::await(files.savePracticeData(kCourse, data));
        // The store chooses the file's name, so the path is found by listing the folder, which was
        // new and empty before the save.
        path = QDir(folder.path()).filePath(QDir(folder.path()).entryList(QDir::Files).first());
    }

    // The temporary folder is removed with this object, so the object has to outlive every read of
    // the path.
    QTemporaryDir folder;
    QString path;
};

const LargePracticeFile &largeFile()
{
    // Made on the first call and kept until the process ends, so repeated calls of the benchmark
    // read the same file.
    static const LargePracticeFile file;
    return file;
}

void LoadLargePractice(benchmark::State &state)
{
    const LargePracticeFile &file = largeFile();
    Clock::duration bareTime{};
    Clock::duration layerTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            // The inner block destroys the buffers and the parsed message before the clock is
            // read, so freeing them counts as bare time. The layer's block does the same with its
            // store.
            QFile input(file.path);
            input.open(QIODevice::ReadOnly);
            const QByteArray plain = xorCrypto(input.readAll(), kKey);
            proto::practice::PracticeData data;
            benchmark::DoNotOptimize(data.ParseFromArray(plain.constData(), int(plain.size())));
        }
        const auto bareDone = Clock::now();
        {
            // A new store for each iteration, so no content loaded by an earlier one can be
            // reused.
            PracticeFileStorageImpl files(file.folder.path(), kKey);
            testing_support::await(files.loadCache(kCourse));
            benchmark::DoNotOptimize(files.getMainContent(kCourse));
        }
        layerTime += Clock::now() - bareDone;
        bareTime += bareDone - start;
    }
    reportAgainstBare(state, bareTime, layerTime);

    // What the loaded content holds, and the process's high-water mark.
    const std::int64_t before = trimmedResidentBytes();
    // Stays alive past the second reading, so the difference is what the loaded content occupies.
    // Both readings trim the heap first, which keeps memory freed by the loop out of it.
    PracticeFileStorageImpl held(file.folder.path(), kKey);
    testing_support::await(held.loadCache(kCourse));
    state.counters["held_MiB"] = double(trimmedResidentBytes() - before) / (1024.0 * 1024.0);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, so one division by 1024 makes MiB: 524,288 becomes 512. The
    // peak covers the whole process, the generating of the file included.
    state.counters["peak_MiB"] = double(usage.ru_maxrss) / 1024.0;
    state.counters["file_MiB"] = double(QFile(file.path).size()) / (1024.0 * 1024.0);
    state.counters["questions"] = double(held.getAllStationQuestions(kCourse).size());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::RegisterBenchmark("LoadLargePractice", LoadLargePractice)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
