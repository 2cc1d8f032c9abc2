// Starting every quiz type over a 20,000-question course and answering one question, against a bare
// baseline measured in the same iterations: one shuffle of the course's question list.
#include "quiz_engine_fixture.h"

#include "common/async/run_detached.h"
#include "quiz/domain/answer_question_use_case.h"
#include "quiz/domain/start_quiz_use_case.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

using namespace quiz_testing;
using namespace std::chrono_literals;

constexpr int kQuestionCount = 20'000;

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// A course with mistakes, favourites, frequencies, a block and completed packs, so every type has
// its questions.
QuizEngineFixture &engine()
{
    static QuizEngineFixture *f = [] {
        auto *fixture = new QuizEngineFixture(kQuestionCount);
        QSet<QuestionId> some;
        QHash<QuestionId, int> frequencies;
        for (int id = 1; id <= kQuestionCount; ++id) {
            if (id % 40 == 0)
                some.insert(fixture->qid(id));
            if (id % 3 != 0)
                frequencies.insert(fixture->qid(id), id % 7);
        }
        fixture->mistakes.mistakeIds.add(some);
        fixture->favorites.favoriteIds.add(some);
        fixture->frequencies.frequencies.add(frequencies);
        QSet<QuestionsPackId> completed;
        for (int block = 1; block <= 3; ++block) {
            const QuestionsPackId id{block, fixture->course, false};
            fixture->questions.addPack(id, fixture->courseQuestions.mid((block - 1) * 100, 100));
            completed.insert(id);
        }
        fixture->packsProgress.completed.add(completed);
        fixture->router->sprintTime = 600s;
        fixture->router->mistakesCount = 100;
        fixture->router->shortExamCount = 50;
        fixture->router->examParams = ExamForPassedQuestionPacksParams{true, false};
        return fixture;
    }();
    return *f;
}

QList<std::pair<const char *, QuizType>> allTypes()
{
    QuizEngineFixture &f = engine();
    const QuestionsPackId block{1, f.course, false};
    QSet<QuestionId> failed;
    for (int id = 1; id <= 100; ++id)
        failed.insert(f.qid(id * 7));
    return {
        {"Exam", QuizTypeExam{}},
        {"ExamForPassedQuestionPacks", QuizTypeExamForPassedQuestionPacks{}},
        {"VelmoraExam", QuizTypeVelmoraExam{}},
        {"ShortExam", QuizTypeShortExam{block}},
        {"Training", QuizTypeTraining{block}},
        {"Favorites", QuizTypeFavorites{100, false}},
        {"FavoritesInPack", QuizTypeFavoritesInPack{block}},
        {"MistakesInPack", QuizTypeMistakesInPack{block}},
        {"FavoritesAndMistakesInPack", QuizTypeFavoritesAndMistakesInPack{block}},
        {"CorrectionWork", QuizTypeCorrectionWork(failed, false)},
        {"Marathon", QuizTypeMarathon{}},
        {"Rare", QuizTypeRare{}},
        {"Mistakes", QuizTypeMistakes{}},
        {"NonStop", QuizTypeNonStop{}},
        {"Sprint", QuizTypeSprint{}},
        {"StreakExam", QuizTypeStreakExam{}},
    };
}

void StartAndAnswer(benchmark::State &state, QuizType type)
{
    QuizEngineFixture &f = engine();
    SystemRandomSource baselineRandom;
    double baselineMs = 0;
    double quizMs = 0;
    for (auto _ : state) {
        const double start = threadCpuMs();
        benchmark::DoNotOptimize(baselineRandom.shuffled(f.courseQuestions));
        const double baselineDone = threadCpuMs();
        f.start(type);
        f.answerCurrent(true);
        const double done = threadCpuMs();
        if (!std::holds_alternative<QuizStateInProgress>(f.current()))
            state.SkipWithError("the quiz did not start");
        baselineMs += baselineDone - start;
        quizMs += done - baselineDone;
    }
    const double runs = double(state.iterations());
    state.counters["start_and_answer_cpu_ms"] = quizMs / runs;
    state.counters["baseline_cpu_ms"] = baselineMs / runs;
    state.counters["ratio_to_baseline"] = quizMs / baselineMs;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (const auto &[name, type] : allTypes())
        benchmark::RegisterBenchmark(name, StartAndAnswer, type)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
