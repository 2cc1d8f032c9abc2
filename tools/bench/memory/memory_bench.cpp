// Resident memory over many finished quizzes in one session, as a person studies for hours: 20 full mock exams
// ("Аккредитация", 80 questions, finished by "Завершить"), with and without their detailed results looked at, and 20
// quizzes of a mode ("Редкие", 50 questions, finished by the last answer), each quiz closed back to the course's
// home page, over the large course (20,000 questions). After each quiz the same process makes, shows and destroys a
// bare page (a list of as many rows and a grid of as many numbers) in a window of its own, as often: what the process
// keeps per visit of a page that leaves nothing behind. Figures: the resident size's growth per quiz after the first
// few (while caches fill), against the bare page's per visit; the growth of the heap in use (mallinfo2: what the
// program holds, not what the allocator keeps free); and, once at the end, what the resident size falls to when the
// heap's free pages are handed back.
//
// Offscreen (Qt Quick's software renderer) by default; with --real-window on the X server of $DISPLAY with the
// threaded render loop and software GL, as the program on a machine without a GPU
// (tools/bench/support/in_real_window.sh starts a server and a window manager for it).
//
//   build/ci/tools/bench/memory/memory_bench [--real-window] [--benchmark_filter=MockExam]
#include "app_session.h"
#include "resident_bytes.h"
#include "served_content.h"
#include "support/settle.h"
#include "user_steps.h"
#include "window_platform.h"

#include "components/navigation/navigator.h"
#include "quiz/screens/quiz/questions_pager_cubit.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

using namespace std::chrono_literals;

constexpr int kQuizzes = 20;
// The quizzes before the growth is counted: the first ones fill caches a session keeps (compiled pages, glyphs).
constexpr int kWarmUp = 4;
const QSize kWindowSize(1440, 900);

double megabytes(std::int64_t bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

// A page as plain as Qt Quick makes it, with as many rows and numbers as the quiz: made, shown for a frame
// and destroyed, as a route is.
class BarePage {
public:
    explicit BarePage(int rows)
    {
        m_component.setData(
            "import QtQuick\n"
            "Rectangle {\n"
            "    property int rows\n"
            "    color: 'white'\n"
            "    ListView {\n"
            "        x: 240; width: 800; height: parent.height; model: rows\n"
            "        delegate: Rectangle {\n"
            "            required property int index\n"
            "            width: 800; height: 120; border.color: 'gray'\n"
            "            Text { x: 16; y: 16; width: 760; wrapMode: Text.Wrap; text: 'Вопрос ' + (index + 1) }\n"
            "        }\n"
            "    }\n"
            "    Grid {\n"
            "        x: 1060; y: 16; columns: 8; spacing: 4\n"
            "        Repeater { model: rows; Text { required property int index; text: index + 1 } }\n"
            "    }\n"
            "}\n",
            QUrl());
        if (m_component.isError())
            throw std::runtime_error(m_component.errorString().toStdString());
        m_window.resize(kWindowSize);
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window))
            throw std::runtime_error("the bare window never showed");
        m_rows = rows;
    }

    void visit()
    {
        std::unique_ptr<QQuickItem> page(
            qobject_cast<QQuickItem *>(m_component.createWithInitialProperties({{QStringLiteral("rows"), m_rows}})));
        if (!page)
            throw std::runtime_error(m_component.errorString().toStdString());
        page->setParentItem(m_window.contentItem());
        page->setSize(kWindowSize);
        if (!testing_support::settle(m_window))
            throw std::runtime_error("the bare page never settled");
        page.reset();
        if (!testing_support::settle(m_window))
            throw std::runtime_error("the bare window never settled");
    }

private:
    QQmlEngine m_engine;
    QQmlComponent m_component{&m_engine};
    QQuickWindow m_window;
    int m_rows = 0;
};

// The application over the large course, started once for every case.
struct Environment {
    e2e::ServedContent served;
    std::unique_ptr<e2e::AppSession> session;

    explicit Environment(bool realWindow)
    {
        if (!served.isReady())
            throw std::runtime_error("the fake server is not ready");
        e2e::AppSession::Options options{served.scratch.filePath(QStringLiteral("documents")), served.hostAndPort(),
                                         served.caFile()};
        options.systemKeychain = realWindow;
        session = std::make_unique<e2e::AppSession>(std::move(options));
        session->start();
        e2e::pickCourse(*session, QStringLiteral("Высшее медицинское образование"),
                        QStringLiteral("Терапия (полный банк)"));
        session->resize(kWindowSize);
        // The tabs are offered once the course's blocks are in.
        session->waitForShown(QStringLiteral("block_0"));
    }
};

Environment *g_environment = nullptr;

void settle(e2e::AppSession &session)
{
    if (!testing_support::settleRoutes(session.window(), session.navigator()))
        throw std::runtime_error("the window never settled");
}

// From the results page back to the course's home page, through the detailed results when asked.
void closeResults(e2e::AppSession &session, bool detailed)
{
    session.waitForPage(QStringLiteral("QuizResultsPage"));
    if (detailed) {
        session.click(QStringLiteral("Посмотреть ответы"));
        session.waitForPage(QStringLiteral("DetailedResultsPage"));
        settle(session);
    }
    session.click(QStringLiteral("closeBarButton"));
    session.waitForPage(QStringLiteral("HomePageView"));
    settle(session);
}

void finishMockExam(e2e::AppSession &session, bool detailed)
{
    e2e::startExam(session, QStringLiteral("Аккредитация"));
    tavrimo::QuestionsPagerCubit &pager = e2e::waitForQuizPager(session);
    e2e::answerAll(session, pager);
    // On the last question it reads "Завершить"; with every question answered it asks nothing more.
    session.click(QStringLiteral("forwardButton"));
    closeResults(session, detailed);
}

void finishModeQuiz(e2e::AppSession &session)
{
    e2e::startMode(session, QStringLiteral("Редкие"));
    tavrimo::QuestionsPagerCubit &pager = e2e::waitForQuizPager(session);
    // The last answer ends the quiz.
    e2e::answerAll(session, pager);
    closeResults(session, true);
}

// Runs `quiz` kQuizzes times, a visit of the bare page after each; the resident size and the heap in use are read
// after each, the heap never trimmed in between (a person's session is not). The growth per quiz is what the figures
// after the last quiz hold beyond those after the warm-up, over the quizzes between: a quiz's own rise would also
// count what it only holds until the next turn, as the page it leaves is destroyed.
void measure(benchmark::State &state, const std::function<void(e2e::AppSession &)> &quiz, int rows, const char *what)
{
    e2e::AppSession &session = *g_environment->session;
    BarePage bare(rows);
    std::int64_t visitGrowth = 0;
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::int64_t residentAfterWarmUp = 0;
    std::int64_t heapAfterWarmUp = 0;
    std::int64_t lastHeap = 0;
    for (auto _ : state) {
        for (int i = 0; i < kQuizzes; ++i) {
            const std::int64_t before = tavrimo::residentBytes();
            const std::int64_t inUseBefore = tavrimo::heapBytesInUse();
            quiz(session);
            // What a quiz leaves to go on a later turn is gone by now, as after any pause.
            QTest::qWait(200);
            const std::int64_t after = tavrimo::residentBytes();
            const std::int64_t inUse = tavrimo::heapBytesInUse();
            bare.visit();
            QTest::qWait(200);
            const std::int64_t visited = tavrimo::residentBytes();
            if (i >= kWarmUp)
                visitGrowth += visited - after;
            if (i == kWarmUp - 1) {
                residentAfterWarmUp = after;
                heapAfterWarmUp = inUse;
            }
            if (i == 0)
                first = after;
            last = after;
            lastHeap = inUse;
            std::fprintf(
                stderr,
                "memory_bench: %s %2d: resident %.1f MB (%+.2f), heap in use %.1f MB (%+.2f); bare page %+.2f MB\n",
                what, i + 1, megabytes(after), megabytes(after - before), megabytes(inUse),
                megabytes(inUse - inUseBefore), megabytes(visited - after));
        }
    }
    const int counted = kQuizzes - kWarmUp;
    // Each quiz is followed by a bare page's visit, whose own growth is the baseline.
    const double perQuiz = megabytes(last - residentAfterWarmUp) / counted;
    const double perVisit = megabytes(visitGrowth) / counted;
    state.counters["resident_first_MB"] = megabytes(first);
    state.counters["resident_last_MB"] = megabytes(last);
    // What of the last figure the heap holds free: handed back now, once, after the run.
    state.counters["trimmed_last_MB"] = megabytes(tavrimo::trimmedResidentBytes());
    state.counters["MB_per_quiz"] = perQuiz;
    // Memory the program holds, apart from what the allocator keeps free.
    state.counters["heap_in_use_MB_per_quiz"] = megabytes(lastHeap - heapAfterWarmUp) / counted;
    state.counters["bare_MB_per_visit"] = perVisit;
    state.counters["MB_per_quiz_over_bare"] = perQuiz - perVisit;
}

void MockExam(benchmark::State &state)
{
    const bool detailed = state.range(0) != 0;
    measure(
        state, [detailed](e2e::AppSession &session) { finishMockExam(session, detailed); }, 80,
        detailed ? "mock exam with detailed results" : "mock exam");
}
BENCHMARK(MockExam)
    ->ArgName("detailed_results")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

void ModeQuiz(benchmark::State &state)
{
    measure(state, finishModeQuiz, 50, "mode quiz");
}
BENCHMARK(ModeQuiz)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    const bool realWindow = tavrimo::realWindowAsked(argc, argv);
    tavrimo::useWindowPlatform(realWindow);
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    try {
        Environment environment(realWindow);
        g_environment = &environment;
        benchmark::RunSpecifiedBenchmarks();
        g_environment = nullptr;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "memory_bench: %s\n", error.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
