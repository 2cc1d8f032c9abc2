// One keystroke of the question search over a generated 20,000-question course: the debounced
// query runs, the matches are found and highlighted, marked with the course's favourites and
// mistakes and handed to the list model. The bare baseline scans the same texts once with a
// case-insensitive substring test, in the same iterations.
#include "courses/screens/packs/question_screens_fakes.h"
#include "courses/screens/search/search_questions_cubit.h"
#include "courses/screens/search/search_questions_loader.h"
#include "domain/user_progress/change_question_favorite_use_case.h"
#include "fake_content.h"
#include "fake_progress.h"
#include "ratio_counters.h"
#include "support/await.h"
#include "support/virtual_timer_source.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

using namespace tavrimo;
using namespace quiz_testing;
using namespace std::chrono_literals;

constexpr int kQuestionCount = 20'000;
const CourseId kCourse{QStringLiteral("bench")};

using CpuTime = std::chrono::duration<double, std::milli>;

// Counts only the CPU time the calling thread has used, so waiting and preemption on a busy
// machine are left out; work done on another thread would be left out as well.
CpuTime threadCpu()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Both parts become milliseconds: 2 s and 500,000,000 ns give 2000 + 500 = 2500.
    return CpuTime(double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6);
}

// Medical question texts of the usual length, varied by a few words so matches are spread out.
QList<Question> generatedCourse()
{
    const QStringList subjects{
        "гипертонической болезнью", "сахарным диабетом 2 типа",  "хронической сердечной недостаточностью",
        "бронхиальной астмой",      "язвенной болезнью желудка", "ревматоидным артритом"};
    const QStringList findings{"одышку в покое", "боль за грудиной", "отёки нижних конечностей", "лихорадку до 39 °C",
                               "слабость и головокружение"};
    const QStringList answers{"Электрокардиография в двенадцати отведениях",
                              "Ультразвуковое исследование органов брюшной полости",
                              "Рентгенография органов грудной клетки в двух проекциях",
                              "Определение уровня тропонина в крови", "Общий анализ крови и мочи"};
    QList<Question> questions;
    questions.reserve(kQuestionCount);
    for (int id = 1; id <= kQuestionCount; ++id) {
        // The age cycles through 20 to 79: id 1 gives age 21, subject 1 and finding 1. Six
        // subjects and five findings share no factor, so their pairs repeat only every 30 ids.
        const QString text =
            QStringLiteral("Пациент %1 лет, длительно страдающий %2, поступил с жалобами на %3. Какое исследование "
                           "необходимо выполнить в первую очередь?")
                .arg(20 + id % 60)
                .arg(subjects[id % subjects.size()], findings[id % findings.size()]);
        QList<Answer> list;
        // Takes four neighbours from the five answers, wrapping round, so none repeats within a
        // question: id 1 takes 1, 2, 3, 4 and id 4 takes 4, 0, 1, 2. Only the first is passed
        // true.
        for (int a = 0; a < 4; ++a)
            list.append(
                Answer(a + 1, answers[(id + a) % answers.size()] + QStringLiteral(" (вариант %1)").arg(a + 1), a == 0));
        questions.append(Question(QuestionId{id, kCourse}, id, text, list, std::nullopt));
    }
    return questions;
}

// Keeps the fakes next to the cubit built on them, and the course itself so that the bare scan
// reads the same questions the repository was given.
struct Fixture {
    FakeQuestionsRepository questions;
    FakeFavoritesRepository favorites;
    FakeMistakesRepository mistakes;
    VirtualTimerSource timers;
    packs_testing::RecordingNavigation navigation;
    QList<Question> course = generatedCourse();
    std::unique_ptr<SearchQuestionsCubit> cubit;

    Fixture()
    {
        questions.setCourse(kCourse, course);
        QSet<QuestionId> some;
        // Every 37th id from 1 to 19,981, 541 in all, becomes both a favourite and a mistake.
        for (int id = 1; id <= kQuestionCount; id += 37)
            some.insert(QuestionId{id, kCourse});
        favorites.favoriteIds.add(some);
        mistakes.mistakeIds.add(some);
        cubit = std::make_unique<SearchQuestionsCubit>(
            std::make_unique<AllSearchQuestionsLoader>(questions), kCourse,
            SearchQuestionsCubit::Services{
                favorites, mistakes, std::make_shared<ChangeQuestionFavoriteUseCase>(favorites), timers, navigation});
        // Loading has to finish before the first query. Advancing the virtual clock then runs out
        // a debounce started by the load, so that it cannot fall into the first measured
        // keystroke.
        testing_support::await(cubit->load());
        timers.advance(SearchQuestionsCubit::debounce);
    }
};

Fixture &fixture()
{
    // Built on the first call, when main's application object already exists, then shared by the
    // benchmarks and their repeated runs. It is never deleted, so no Qt object is torn down after
    // main has returned.
    static Fixture *f = new Fixture;
    return *f;
}

int bareScan(const QList<Question> &course, const QString &query)
{
    int found = 0;
    for (const Question &question : course) {
        bool hit = question.text().contains(query, Qt::CaseInsensitive);
        // The call stands left of ||, so each answer is scanned even after a hit; swapping the
        // operands would skip the rest and make the baseline cheaper.
        for (const Answer &answer : question.answers())
            hit = answer.text().contains(query, Qt::CaseInsensitive) || hit;
        found += hit ? 1 : 0;
    }
    return found;
}

// Two texts typed in turn, so every keystroke changes the result.
void Keystroke(benchmark::State &state, QString first, QString second)
{
    Fixture &f = fixture();
    CpuTime bare{0};
    CpuTime search{0};
    bool odd = false;
    for (auto _ : state) {
        const QString &query = odd ? second : first;
        odd = !odd;
        const CpuTime start = threadCpu();
        benchmark::DoNotOptimize(bareScan(f.course, query));
        const CpuTime bareDone = threadCpu();
        // The debounce runs on virtual time: advancing by its exact length lets the query fire
        // here without a real wait.
        f.cubit->onSearchTextChanged(query);
        f.timers.advance(SearchQuestionsCubit::debounce);
        const CpuTime done = threadCpu();
        // Read after the last clock sample, so it adds nothing to the search time.
        benchmark::DoNotOptimize(f.cubit->cells()->rowCount());
        bare += bareDone - start;
        search += done - bareDone;
    }
    reportAgainstBare(state, bare, search);
    // A mean per iteration: 300 ms over 100 iterations gives 3.
    state.counters["keystroke_cpu_ms"] = search.count() / double(state.iterations());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A word in a sixth of the questions, one in every answer list, and one found nowhere.
    benchmark::RegisterBenchmark("FewHits", Keystroke, QStringLiteral("астм"), QStringLiteral("астмой"))
        ->Unit(benchmark::kMillisecond);
    // The question template itself holds this word, so both queries match all 20,000 questions.
    benchmark::RegisterBenchmark("ManyHits", Keystroke, QStringLiteral("исследование"), QStringLiteral("исследовани"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("NoHit", Keystroke, QStringLiteral("инсулин"), QStringLiteral("инсулино"))
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
