// Moving to the next question on the pager of a 200-question full mock exam: the state change and
// the frames of the page animation, rendered offscreen, against a bare baseline in the same run: the
// same window showing a plain page whose text changes once per frame.
#include "quiz_engine_fixture.h"

#include "components/kit/tinted_icon_provider.h"
#include "components/navigation/navigator.h"
#include "components/theme/app_theme.h"
#include "components/theme/bundled_fonts.h"
#include "components/theme/theme_accessor.h"
#include "quiz/domain/select_current_question_interactor.h"
#include "quiz/screen/quiz_page_holders.h"
#include "quiz/screen/quiz_screen_page.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdlib>

void qml_register_types_Tavrimo();

namespace {

using namespace quiz_testing;

constexpr int kQuestionCount = 200;
// The pager animates for 250 ms: about sixteen frames at 60 per second.
constexpr int kFramesPerMove = 16;

struct Screen {
    QuizEngineFixture f{kQuestionCount};
    QQmlEngine engine;
    QObject route;
    Navigator navigator;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> page;
    std::unique_ptr<QQuickItem> bare;

    Screen()
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.addImageProvider(QLatin1String(TintedIconProvider::providerId), new TintedIconProvider);
        engine.singletonInstance<ThemeAccessor *>(qmlTypeId("Tavrimo", 1, 0, "ThemeAccessor"))
            ->setTheme(AppThemeBuilder::build(false, true));
        QList<ExamQuestion> questions;
        for (const Question &question : f.courseQuestions)
            questions.append({question, std::nullopt});
        f.quizState.saveState(QuizStateInProgress{
            f.course, QuizTypeVelmoraExam{}, questions, questions.first().question.id(), QuizTimerHasTimer{3600}, {}});
        QuizScreenServices services{f.assembly,
                                    QuizEngineServices{f.quizState, f.courseUserData, f.questions, f.favorites,
                                                       f.mistakes, f.frequencies, f.packsProgress, f.timers, f.random,
                                                       f.crashReporter, f.progressWrites},
                                    navigator, [](const RouteSettings &) -> std::unique_ptr<Route> { return nullptr; }};
        QuizPageHolders *holders = createQuizPageHolders(services, &route);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Tavrimo/quiz/screen/QuizPage.qml")));
        page.reset(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("holders"), QVariant::fromValue(holders)}})));
        QQmlComponent plain(&engine);
        plain.setData("import QtQuick\nRectangle { color: \"white\"; property int n: 0\n"
                      "Text { anchors.centerIn: parent; text: \"Вопрос \" + parent.n } }",
                      QUrl(QStringLiteral("qrc:/Bare.qml")));
        bare.reset(qobject_cast<QQuickItem *>(plain.create()));
        window.resize(1440, 900);
        for (QQuickItem *item : {page.get(), bare.get()}) {
            item->setParentItem(window.contentItem());
            item->setSize(window.size());
        }
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            std::abort(); // frames of a window never shown would measure nothing
        show(page.get());
    }

    void show(QQuickItem *item)
    {
        page->setVisible(item == page.get());
        bare->setVisible(item == bare.get());
        window.grabWindow();
    }

    int current() const { return static_cast<int>(f.running().indexOf(f.running().currentQuestionId)); }

    void next()
    {
        const int to = (current() + 1) % kQuestionCount;
        f.assembly.createSelectCurrentQuestionInteractor()->call(f.running().examQuestions.at(to).question.id());
    }
};

Screen &screen()
{
    static Screen *s = new Screen;
    return *s;
}

// One frame: pending events (the animation's timers among them), then sync and render.
void frame(QQuickWindow &window)
{
    QCoreApplication::processEvents();
    QTest::qWait(1000 / 60);
    window.grabWindow();
}

double elapsedMs(QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void NextQuestionOnPager(benchmark::State &state)
{
    Screen &s = screen();
    double pagerMs = 0;
    double bareMs = 0;
    double worstPagerFrameMs = 0;
    for (auto _ : state) {
        s.show(s.bare.get());
        QElapsedTimer timer;
        for (int i = 0; i < kFramesPerMove; ++i) {
            timer.restart();
            s.bare->setProperty("n", s.bare->property("n").toInt() + 1);
            frame(s.window);
            bareMs += elapsedMs(timer) - 1000.0 / 60;
        }
        s.show(s.page.get());
        for (int i = 0; i < kFramesPerMove; ++i) {
            timer.restart();
            if (i == 0)
                s.next();
            frame(s.window);
            const double ms = elapsedMs(timer) - 1000.0 / 60;
            pagerMs += ms;
            worstPagerFrameMs = std::max(worstPagerFrameMs, ms);
        }
    }
    const double frames = double(state.iterations()) * kFramesPerMove;
    state.counters["pager_frame_ms"] = pagerMs / frames;
    state.counters["worst_pager_frame_ms"] = worstPagerFrameMs;
    state.counters["bare_frame_ms"] = bareMs / frames;
    state.counters["ratio_to_bare"] = pagerMs / bareMs;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    qml_register_types_Tavrimo();
    tavrimo::loadBundledFonts();
    benchmark::RegisterBenchmark("NextQuestionOnPager", NextQuestionOnPager)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
