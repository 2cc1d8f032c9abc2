// Start-up of Tavrimo against a bare Qt Quick Controls window, measured in the same run on a possibly
// loaded machine: the sides are launched in turn, many times, offscreen, each with a fresh data folder,
// and medians are compared. Times run from just before the child is started to the frame it reports;
// peak memory is the child's resident high-water mark. Sides: a new user, an existing user (the folder
// one start left), an existing user with the 20,000-question course installed (the home page over it),
// and a user who left a quiz running over that course, timed to the restored quiz's first frame.
//
//   build/ci/tools/bench/startup/startup_bench [runs]      (default 15)
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Sample {
    std::map<std::string, double> frameMs; // "launch", "root"
    double peakMiB = 0;
};

long long steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Runs a program with its data under dataDir until it reports `lastFrame`; false when it does not.
bool runOnce(const char *program, const char *lastFrame, const fs::path &dataDir, Sample &sample)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    const long long start = steadyNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        if (std::FILE *null = std::fopen("/dev/null", "w"))
            dup2(fileno(null), STDERR_FILENO);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("TAVRIMO_EXIT_AT_FRAME", lastFrame, 1);
        setenv("HOME", dataDir.c_str(), 1);
        setenv("XDG_DATA_HOME", (dataDir / "data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (dataDir / "cache").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dataDir / "config").c_str(), 1);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[512];
    pollfd watch{out[0], POLLIN, 0};
    const long long deadline = start + 60'000'000'000LL;
    while (steadyNs() < deadline && poll(&watch, 1, 1000) >= 0) {
        if (!(watch.revents & (POLLIN | POLLHUP)))
            continue;
        const ssize_t read = ::read(out[0], buffer, sizeof buffer);
        if (read <= 0)
            break;
        text.append(buffer, size_t(read));
    }
    close(out[0]);
    kill(pid, SIGKILL); // a child that never reached its frame; harmless after it exited
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    sample.peakMiB = double(usage.ru_maxrss) / 1024.0;
    char name[16];
    long long at = 0;
    for (const char *line = text.c_str(); *line; ++line) {
        if (std::sscanf(line, "frame %15s %lld", name, &at) == 2)
            sample.frameMs[name] = double(at - start) / 1e6;
        line = std::strchr(line, '\n');
        if (!line)
            break;
    }
    return sample.frameMs.count(lastFrame) == 1;
}

// The program's documents folder under a data folder given as above.
fs::path documentsIn(const fs::path &dataDir)
{
    return dataDir / "data" / "Tavrimo" / "Tavrimo";
}

// Runs the helper that installs the large course in the documents folder under `dataDir` and, unless
// `courseOnly`, leaves a quiz running over it.
bool prepareFolder(const fs::path &dataDir, bool courseOnly)
{
    const std::string documents = documentsIn(dataDir).string();
    const pid_t pid = fork();
    if (pid == 0) {
        if (std::FILE *null = std::fopen("/dev/null", "w"))
            dup2(fileno(null), STDOUT_FILENO);
        execl(SAVED_QUIZ_FOLDER_PROGRAM, SAVED_QUIZ_FOLDER_PROGRAM, documents.c_str(),
              courseOnly ? "--course-only" : static_cast<char *>(nullptr), static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Side {
    const char *name;
    const char *program;
    const fs::path *seed; // data copied into the fresh folder first, or none
    const char *lastFrame;
    std::vector<Sample> samples;
};

double medianOf(const Side &side, const char *frame)
{
    std::vector<double> values;
    for (const Sample &sample : side.samples)
        values.push_back(sample.frameMs.at(sample.frameMs.count(frame) ? frame : "root"));
    return median(values);
}

double medianPeak(const Side &side)
{
    std::vector<double> values;
    for (const Sample &sample : side.samples)
        values.push_back(sample.peakMiB);
    return median(values);
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    char pattern[] = "/tmp/tavrimo-startup-XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    const fs::path root(pattern);

    // An existing user's folder: what one full start leaves behind.
    const fs::path seed = root / "seed";
    Sample warmup;
    if (!runOnce(TAVRIMO_PROGRAM, "root", seed, warmup)) {
        std::fprintf(stderr, "The program reported no root frame\n");
        return 1;
    }
    const fs::path courseSeed = root / "course-seed";
    if (!prepareFolder(courseSeed, true)) {
        std::fprintf(stderr, "No folder with the large course could be made\n");
        return 1;
    }
    const fs::path quizSeed = root / "quiz-seed";
    if (!prepareFolder(quizSeed, false)) {
        std::fprintf(stderr, "No folder with a running quiz could be made\n");
        return 1;
    }

    std::vector<Side> sides{{"bare window", BARE_PROGRAM, nullptr, "root", {}},
                            {"new user", TAVRIMO_PROGRAM, nullptr, "root", {}},
                            {"existing user", TAVRIMO_PROGRAM, &seed, "root", {}},
                            {"20k course", TAVRIMO_PROGRAM, &courseSeed, "root", {}},
                            {"saved quiz", TAVRIMO_PROGRAM, &quizSeed, "quiz", {}}};
    int folder = 0;
    for (int run = 0; run < runs; ++run) {
        for (Side &side : sides) {
            const fs::path dataDir = root / std::to_string(folder++);
            fs::create_directories(dataDir);
            if (side.seed)
                fs::copy(*side.seed, dataDir, fs::copy_options::recursive);
            Sample sample;
            if (!runOnce(side.program, side.lastFrame, dataDir, sample)) {
                std::fprintf(stderr, "%s: no %s frame in run %d\n", side.name, side.lastFrame, run + 1);
                return 1;
            }
            side.samples.push_back(sample);
            fs::remove_all(dataDir);
        }
    }
    fs::remove_all(root);

    const double bareFrame = medianOf(sides[0], "root");
    const double barePeak = medianPeak(sides[0]);
    std::printf("%d runs each, medians; ratios against the bare window's first frame and peak memory\n", runs);
    std::printf("%-14s %10s %8s %10s %8s %10s %8s\n", "", "launch ms", "ratio", "root ms", "ratio", "peak MiB",
                "ratio");
    for (const Side &side : sides) {
        const double launch = medianOf(side, "launch");
        const double rootFrame = medianOf(side, "root");
        const double peak = medianPeak(side);
        std::printf("%-14s %10.1f %8.2f %10.1f %8.2f %10.1f %8.2f\n", side.name, launch, launch / bareFrame, rootFrame,
                    rootFrame / bareFrame, peak, peak / barePeak);
    }
    const double quizFrame = medianOf(sides[4], "quiz");
    std::printf("%-14s %10s %8s %10.1f %8.2f   (the restored quiz's first frame)\n", "saved quiz", "", "", quizFrame,
                quizFrame / bareFrame);
    std::printf("targets: launch at most 1.2x, root at most 1.5x, the restored quiz at most 2x\n");
    return 0;
}
