// Starting a quiz over a 20,000-question course: UI-thread CPU time from creating the quiz page to its
// first drawn frame, and the worst frame after it while the rest of the page is still being made,
// against a bare baseline in the same run: the same window showing a new plain page. Each quiz is
// started twice: with the application's incubation controller, as the application runs, and without
// one, where every loader makes its item at once.
#include "quiz_engine_fixture.h"

#include "components/kit/tinted_icon_provider.h"
#include "components/theme/app_theme.h"
#include "components/theme/bundled_fonts.h"
#include "components/theme/theme_accessor.h"
#include "engine/sliced_incubation_controller.h"
#include "quiz/assembly/quiz_screen_page.h"
#include "quiz/screens/quiz/quiz_page_holders.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <ctime>

void qml_register_types_Tavrimo_Kit();

namespace {

using namespace quiz_testing;

constexpr int kCourseSize = 20'000;
// Frames after the first one are spaced as at 60 per second, so the page's own timers come due.
constexpr int kFrameGapMs = 16;
// More frames than a page could need; a page still making items after them is reported as such.
constexpr int kMaxFramesToReady = 600;

struct Window {
    QuizEngineFixture f{kCourseSize};
    QQmlEngine engine;
    ::engine::SlicedIncubationController incubation;
    QQuickWindow window;
    QQmlComponent quizPage{&engine};
    QQmlComponent plainPage{&engine};

    Window()
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.addImageProvider(QLatin1String(TintedIconProvider::providerId), new TintedIconProvider);
        quizPage.loadUrl(QUrl(QStringLiteral("qrc:/Tavrimo/Quiz/screens/quiz/QuizPage.qml")));
        engine.singletonInstance<ThemeAccessor *>(qmlTypeId("Tavrimo.Kit", 1, 0, "ThemeAccessor"))
            ->setTheme(AppThemeBuilder::build(false, true));
        plainPage.setData("import QtQuick\nRectangle { color: \"white\"\n"
                          "Text { anchors.centerIn: parent; text: \"Вопрос 1\" } }",
                          QUrl(QStringLiteral("qrc:/Bare.qml")));
        window.resize(1440, 900);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            std::abort(); // frames of a window never shown would measure nothing
    }

    QuizPageHolders *holders(QObject *route)
    {
        QuizScreenServices services{f.assembly, f.services(), [](const QString &) {}};
        return createQuizPageHolders(services, route);
    }

    void run(const QuizType &type, int questionCount, const QuizTimer &timer)
    {
        QList<ExamQuestion> questions;
        for (int i = 0; i < questionCount; ++i)
            questions.append({f.courseQuestions.at(i), std::nullopt});
        f.quizState.saveState(
            QuizStateInProgress{f.course, type, questions, questions.first().question.id(), timer, {}});
    }
};

Window &shared()
{
    static Window *w = new Window;
    return *w;
}

// CPU time of the UI thread: on a loaded machine, wall time would count the turns other processes take.
class ThreadTimer {
public:
    ThreadTimer() { restart(); }
    void restart() { m_start = now(); }
    double elapsedMs() const { return (now() - m_start) / 1e6; }

private:
    static double now()
    {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return double(time.tv_sec) * 1e9 + double(time.tv_nsec);
    }
    double m_start = 0;
};

struct Start {
    double firstFrameMs = 0;
    double worstLaterFrameMs = 0;
    int laterFrames = 0;
};

// Makes the page, draws it, then draws frames until nothing is left being made and two more.
Start measureStart(Window &w, QQmlComponent &component, const QVariantMap &properties)
{
    Start start;
    ThreadTimer timer;
    std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties)));
    if (!page)
        std::abort();
    page->setParentItem(w.window.contentItem());
    page->setSize(w.window.size());
    w.window.grabWindow();
    start.firstFrameMs = timer.elapsedMs();
    const QQmlIncubationController *controller = w.engine.incubationController();
    // A list made last lays out its pages in the frame after.
    int framesAfterMade = 2;
    const auto making = [&] {
        return (controller && controller->incubatingObjectCount() > 0) || framesAfterMade-- > 0;
    };
    for (int i = 0; i < kMaxFramesToReady && making(); ++i) {
        QThread::msleep(kFrameGapMs);
        timer.restart();
        QCoreApplication::processEvents();
        w.window.grabWindow();
        start.worstLaterFrameMs = std::max(start.worstLaterFrameMs, timer.elapsedMs());
        ++start.laterFrames;
    }
    return start;
}

void StartQuiz(benchmark::State &state, QuizType type, int questionCount, QuizTimer quizTimer, bool incremental)
{
    Window &w = shared();
    w.engine.setIncubationController(incremental ? &w.incubation : nullptr);
    double firstMs = 0, worstMs = 0, worstSumMs = 0, bareMs = 0, laterFrames = 0;
    for (auto _ : state) {
        bareMs += measureStart(w, w.plainPage, {}).firstFrameMs;
        w.run(type, questionCount, quizTimer);
        QObject route;
        const Start start =
            measureStart(w, w.quizPage, {{QStringLiteral("holders"), QVariant::fromValue(w.holders(&route))}});
        firstMs += start.firstFrameMs;
        worstMs = std::max(worstMs, start.worstLaterFrameMs);
        worstSumMs += start.worstLaterFrameMs;
        laterFrames += start.laterFrames;
    }
    const double n = double(state.iterations());
    state.counters["first_frame_ms"] = firstMs / n;
    state.counters["worst_later_frame_ms"] = worstMs;
    // Of each start's worst frame after the first: one slow start does not stand for all.
    state.counters["mean_worst_later_frame_ms"] = worstSumMs / n;
    state.counters["frames_to_ready"] = laterFrames / n;
    state.counters["bare_first_frame_ms"] = bareMs / n;
    state.counters["ratio_to_bare"] = firstMs / bareMs;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    qml_register_types_Tavrimo_Kit();
    tavrimo::loadBundledFonts();
    const struct {
        const char *name;
        QuizType type;
        int questionCount;
        QuizTimer timer;
    } cases[] = {
        {"FullMockExam200", QuizTypeVelmoraExam{}, 200, QuizTimerHasTimer{3600}},
        {"Exam80", QuizTypeExam{}, 80, QuizTimerHasTimer{3600}},
        {"CorrectionWork5000", QuizTypeCorrectionWork{{}, false}, 5'000, QuizTimerNoTimer{}},
        {"Marathon20000", QuizTypeMarathon{}, kCourseSize, QuizTimerNoTimer{}},
        {"NonStop20000", QuizTypeNonStop{}, kCourseSize, QuizTimerNoTimer{}},
    };
    for (const auto &c : cases) {
        for (const bool incremental : {false, true}) {
            const std::string name = std::string(c.name) + (incremental ? "/Incremental" : "/AllAtOnce");
            benchmark::RegisterBenchmark(name.c_str(), StartQuiz, c.type, c.questionCount, c.timer, incremental)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(10);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
