// The clinical cases tab over the large course's 2,000 cases in 20 topics, with a third of them
// learned and 200 favourites: one progress change rebuilds the tab's state as its holder does
// (the state, its comparison with the one shown, and the models the view reads; target: within one
// 16 ms frame), against a bare pass that counts the learned and favourite cases of every topic and of
// the topic shown. Layer and baseline run in every iteration.
#include "ratio_counters.h"

#include "data/content/crypto.h"
#include "fake_server/case_fixtures.h"
#include "fake_server/content_encryption.h"
#include "multicases/data/multi_cases_file.h"
#include "multicases/screens/lists/case_cells_model.h"
#include "multicases/screens/lists/multi_cases_home_states.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>

using namespace tavrimo;

namespace {

using Clock = std::chrono::steady_clock;

const CourseId kCourse{QStringLiteral("therapy_full")};
constexpr int kCaseCount = 2'000;
constexpr int kTopicCount = 20;

MultiCasesHomeInputs largeCourseInputs()
{
    const std::string plain = testing_support::generatedCases(kCourse.id, kCaseCount, 1).SerializeAsString();
    const QByteArray file = testing_support::encryptContent(QByteArray(plain.data(), qsizetype(plain.size())));
    MultiCases content = multiCasesFromFile(Crypto::decrypt(file), kCourse);
    MultiCasesHomeInputs inputs;
    for (int t = 0; t < kTopicCount; ++t) {
        MultiCasesTopic topic{{t + 1, kCourse}, QStringLiteral("Тема %1").arg(t + 1), std::nullopt, {}};
        for (int n = t; n < kCaseCount; n += kTopicCount)
            topic.multiCasesIds.push_back(content.cases[size_t(n)].id.id);
        inputs.topics.push_back(std::move(topic));
    }
    for (int n = 0; n < kCaseCount; n += 3)
        inputs.progress.push_back({content.cases[size_t(n)].id, MultiCaseMedal::silver, MultiCaseExamResult{10, 12}});
    for (int n = 0; n < kCaseCount; n += 10)
        inputs.favorites.insert(content.cases[size_t(n)].id);
    inputs.cases = std::make_shared<const std::vector<MultiCaseInfo>>(std::move(content.cases));
    inputs.topicsRead = true;
    return inputs;
}

struct BareCounts {
    std::vector<int> learned;
    std::vector<int> favorites;
    int shownCases = 0;
};

// The baseline: per topic, how many of its cases are learned and favourite, and the cases of the shown topic.
BareCounts bareCounts(const MultiCasesHomeInputs &inputs)
{
    QHash<QString, bool> learned;
    for (const MultiCaseUserProgress &row : inputs.progress)
        learned.insert(row.id.id, row.medal != MultiCaseMedal::none);
    BareCounts counts;
    for (const MultiCasesTopic &topic : inputs.topics) {
        int topicLearned = 0;
        int topicFavorites = 0;
        for (const QString &id : topic.multiCasesIds) {
            topicLearned += learned.value(id) ? 1 : 0;
            topicFavorites += inputs.favorites.contains(MultiCaseId{id, kCourse}) ? 1 : 0;
        }
        counts.learned.push_back(topicLearned);
        counts.favorites.push_back(topicFavorites);
    }
    const std::vector<QString> &shown = inputs.topics.front().multiCasesIds;
    const QSet<QString> shownIds(shown.begin(), shown.end());
    for (const MultiCaseInfo &info : *inputs.cases)
        counts.shownCases += shownIds.contains(info.id.id) ? 1 : 0;
    return counts;
}

void RebuildAfterProgressChange(benchmark::State &state)
{
    MultiCasesHomeInputs inputs = largeCourseInputs();
    const MultiCasesHomeLargeChoices choices;
    MultiCasesHomeLargeState shown = largeHomeStateOf(inputs, choices, false);
    // The models the view reads, kept in step with the state as the holder keeps them.
    CaseCellsModel paneCells;
    CaseCellsModel favourites;
    paneCells.update(std::get<MultiCasesHomeLargeStateData>(shown).pane.cells);
    favourites.update(std::get<MultiCasesHomeLargeStateData>(shown).favorites);
    Clock::duration bareTime{};
    Clock::duration layerTime{};
    int change = 0;
    for (auto _ : state) {
        // A case learned, or no longer (a removal of progress), as the watched rows deliver it.
        MultiCaseUserProgress &row = inputs.progress[size_t(change++ % int(inputs.progress.size()))];
        row.medal = row.medal == MultiCaseMedal::none ? MultiCaseMedal::silver : MultiCaseMedal::none;
        const auto start = Clock::now();
        benchmark::DoNotOptimize(bareCounts(inputs));
        const auto bareDone = Clock::now();
        MultiCasesHomeLargeState next = largeHomeStateOf(inputs, choices, false);
        benchmark::DoNotOptimize(next == shown);
        const auto &data = std::get<MultiCasesHomeLargeStateData>(next);
        benchmark::DoNotOptimize(topicCellsForView(data.topics));
        paneCells.update(data.pane.cells);
        favourites.update(data.favorites);
        shown = std::move(next);
        layerTime += Clock::now() - bareDone;
        bareTime += bareDone - start;
    }
    reportAgainstBare(state, bareTime, layerTime);
    state.counters["rebuild_ms"] =
        std::chrono::duration<double, std::milli>(layerTime).count() / double(state.iterations());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::RegisterBenchmark("RebuildAfterProgressChange", RebuildAfterProgressChange)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
