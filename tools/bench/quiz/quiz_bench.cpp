// Starting every quiz type over a 20,000-question course and answering one question, until the saved
// quiz on disk holds the answer, against a bare baseline measured in the same iterations: one shuffle
// of the course's question list. Both sides draw from the system's random source; times are wall time.
//
//   build/ci/tools/bench/quiz/quiz_bench [--benchmark_filter=Exam]
#include "quiz_engine_fixture.h"

#include "quiz/data/saved_quiz_codec.h"
#include "ratio_counters.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using namespace quiz_testing;
using namespace std::chrono_literals;

constexpr int kQuestionCount = 20'000;

using Clock = std::chrono::steady_clock;

SystemRandomSource &systemRandom()
{
    static SystemRandomSource random;
    return random;
}

bool savedWithAnswer(const QString &path, const QuestionId &question)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    try {
        const SavedQuiz saved = decodeSavedQuiz(file.readAll());
        return std::any_of(saved.questions.begin(), saved.questions.end(), [&](const SavedQuiz::Entry &entry) {
            return entry.questionId == question.id && entry.answerId;
        });
    } catch (const std::exception &) {
        return false;
    }
}

// Runs the events until the saved quiz holds an answer to `question`, wherever the write is made;
// returns the moment before the look that found it, so reading the file back is not counted.
Clock::time_point savedAt(const QuizEngineFixture &f, const QuestionId &question)
{
    const QString path = f.storage.filePath();
    for (;;) {
        QCoreApplication::processEvents();
        const Clock::time_point now = Clock::now();
        if (savedWithAnswer(path, question))
            return now;
        QThread::yieldCurrentThread();
    }
}

// A course with mistakes, favourites, frequencies, a block and completed packs, so every type has
// its questions.
QuizEngineFixture &engine()
{
    static QuizEngineFixture *f = [] {
        auto *fixture = new QuizEngineFixture(kQuestionCount, &systemRandom());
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
    Clock::duration bareTime{};
    Clock::duration quizTime{};
    for (auto _ : state) {
        // The last iteration's quiz, answered, must not pass for this one's.
        QFile::remove(f.storage.filePath());
        const auto start = Clock::now();
        benchmark::DoNotOptimize(systemRandom().shuffled(f.courseQuestions));
        const auto bareDone = Clock::now();
        f.start(type);
        if (!std::holds_alternative<QuizStateInProgress>(f.current())) {
            state.SkipWithError("the quiz did not start");
            break;
        }
        const QuestionId answered = f.running().currentQuestionId;
        f.answerCurrent(true);
        quizTime += savedAt(f, answered) - bareDone;
        bareTime += bareDone - start;
    }
    tavrimo::reportAgainstBare(state, bareTime, quizTime);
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
