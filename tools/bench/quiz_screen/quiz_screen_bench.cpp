// The quiz page at 1440 x 900 driven as a person drives it, by mouse clicks at the items' centres:
// a jump through the numbers grid to an early question and back to the current one (the grid scrolled
// to its end in between, untimed), then the last twenty questions answered and moved past, then the
// finish. Layouts: the regular one with the numbers grid and the full mock exam's pager,
// each over the whole 20,000-question course and over a 5,000-question correction work, the earlier
// questions already answered. Every frame is timed (see FramePump); the worst and the 99th-percentile
// frame are set against those of a bare Qt Quick window drawing as many frames in the same run, each
// frame a changed text.
//
//   build/ci/tools/bench/quiz_screen/quiz_screen_bench [--benchmark_filter=MockExam]
#include "bare_window.h"
#include "frames_against_bare.h"
#include "quiz_engine_fixture.h"
#include "resident_bytes.h"

#include "components/theme/bundled_fonts.h"
#include "quiz/assembly/quiz_screen_page.h"
#include "quiz/screens/quiz/quiz_page_holders.h"
#include "support/view_probes.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

void qml_register_types_Tavrimo_Kit();

namespace {

using namespace quiz_testing;
using namespace std::chrono_literals;

constexpr int kCourseQuestions = 20'000;
constexpr int kCorrectionWorkQuestions = 5'000;
// The questions left to answer when the measure starts.
constexpr int kUnanswered = 20;
const QSize kWindowSize(1440, 900);
// A page that needs more than this would push the machine into swap: the run stops instead.
constexpr long long kMostResidentBytes = 6LL << 30;

enum class Layout { regular, mockExam };

struct Case {
    const char *name;
    Layout layout;
    int questions;
};

SystemRandomSource &systemRandom()
{
    static SystemRandomSource random;
    return random;
}

// One quiz on the page, from its placed state to its finish.
class QuizRun {
public:
    QuizRun(QuizEngineFixture &f, QQuickWindow &window, const Case &c) : m_f(f), m_window(window), m_case(c)
    {
        place();
        QuizScreenServices services{f.assembly, f.services(), [](const QString &) {}};
        m_holders = createQuizPageHolders(services, &m_route);
        QQmlComponent component(&appQmlEngine(), QUrl(QStringLiteral("qrc:/Tavrimo/Quiz/screens/quiz/QuizPage.qml")));
        m_page.reset(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("holders"), QVariant::fromValue(m_holders)}})));
        if (!m_page)
            throw std::runtime_error(component.errorString().toStdString());
        showAt(window, m_page.get(), kWindowSize);
    }

    // Every frame from the first click to the finish.
    std::vector<double> drive()
    {
        if (!m_pump.settle())
            throw std::runtime_error("the page never settled");
        std::vector<double> times;
        const int first = current();
        click(otherShownGridCell(first), times);
        scrollGridToEnd();
        click(shown(QStringLiteral("gridCell%1").arg(first)), times);
        if (current() != first)
            throw std::runtime_error("the grid did not bring the question back");
        for (int left = kUnanswered; left > 0; --left) {
            click(shownIn(QStringLiteral("questionPage%1").arg(current()), QStringLiteral("answerTile")), times);
            if (left > 1 || m_case.layout == Layout::mockExam)
                click(shown(m_case.layout == Layout::mockExam ? QStringLiteral("forwardButton")
                                                              : QStringLiteral("nextButton")),
                      times);
        }
        // The finish waits a moment on the quiz's own clock.
        m_f.advance(1s);
        if (!m_pump.drive([] {}, times))
            throw std::runtime_error("the finish never settled");
        if (!std::holds_alternative<QuizStateFinished>(m_f.current()))
            throw std::runtime_error("the quiz did not finish");
        return times;
    }

private:
    // The quiz as a user who answered all but the last questions left it.
    void place()
    {
        const int stride = kCourseQuestions / m_case.questions;
        QList<ExamQuestion> questions;
        QSet<QuestionId> chosen;
        for (int i = 0; i < m_case.questions; ++i) {
            const Question &question = m_f.courseQuestions.at(i * stride);
            const bool answered = i < m_case.questions - kUnanswered;
            questions.append({question, answered ? std::optional<int>(1 + i % 2) : std::nullopt});
            chosen.insert(question.id());
        }
        QuizType type = QuizTypeVelmoraExam{};
        QuizTimer timer = QuizTimerHasTimer{3600};
        if (m_case.layout == Layout::regular) {
            timer = QuizTimerNoTimer{};
            type = m_case.questions == kCourseQuestions ? QuizType(QuizTypeMistakes{})
                                                        : QuizType(QuizTypeCorrectionWork(chosen, false));
        }
        const QuestionId first = questions.at(m_case.questions - kUnanswered).question.id();
        m_f.quizState.saveState(QuizStateInProgress{m_f.course, type, questions, first, timer, {}});
    }

    int current() const { return m_holders->pager()->currentIndex(); }

    bool inWindow(const QQuickItem *item) const
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        return QRectF(QPointF(), m_window.size()).contains(centre);
    }

    QQuickItem *shownIn(const QString &scope, const QString &name) const
    {
        QQuickItem *within = shown(scope);
        QQuickItem *found = testing_support::shownItemWhere(
            within, [&](const QQuickItem *item) { return item->objectName() == name && inWindow(item); });
        if (!found)
            throw std::runtime_error("no " + name.toStdString() + " in " + scope.toStdString());
        return found;
    }

    QQuickItem *shown(const QString &name) const
    {
        QQuickItem *found = testing_support::shownItemWhere(m_window.contentItem(), [&](const QQuickItem *item) {
            return item->objectName() == name && inWindow(item);
        });
        if (!found)
            throw std::runtime_error("no " + name.toStdString() + " on screen");
        return found;
    }

    QQuickItem *otherShownGridCell(int index) const
    {
        QQuickItem *found = testing_support::shownItemWhere(m_window.contentItem(), [&](const QQuickItem *item) {
            return item->objectName().startsWith(QLatin1String("gridCell"))
                && item->objectName() != QStringLiteral("gridCell%1").arg(index) && inWindow(item);
        });
        if (!found)
            throw std::runtime_error("no other number in the grid");
        return found;
    }

    // Brings the grid's last rows, the unanswered questions, into view as its scroll bar would; untimed,
    // as a drag over thousands of rows measures the scrolling rather than the quiz.
    void scrollGridToEnd()
    {
        QQuickItem *grid = testing_support::scrollViewAround(otherShownGridCell(-1));
        if (!grid)
            throw std::runtime_error("the numbers grid does not scroll");
        grid->setProperty("contentY", grid->property("contentHeight").toReal() - grid->height());
        if (!m_pump.settle())
            throw std::runtime_error("the grid never settled");
    }

    // A click at the item's centre through the window, timed with the frames it brings.
    void click(QQuickItem *item, std::vector<double> &times)
    {
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        const bool settled = m_pump.drive(
            [&] {
                QTest::mouseMove(&m_window, centre);
                QTest::mouseClick(&m_window, Qt::LeftButton, {}, centre);
            },
            times);
        if (!settled)
            throw std::runtime_error("a click on " + item->objectName().toStdString() + " never settled");
    }

    QuizEngineFixture &m_f;
    QQuickWindow &m_window;
    const Case &m_case;
    // Stands for the page's route: the holders live as long as it.
    QObject m_route;
    QuizPageHolders *m_holders = nullptr;
    std::unique_ptr<QQuickItem> m_page;
    FramePump m_pump{m_window, steppedAnimations()};
};

QuizEngineFixture &engine()
{
    static auto *fixture = new QuizEngineFixture(kCourseQuestions, &systemRandom());
    return *fixture;
}

void DriveQuiz(benchmark::State &state, Case c)
{
    QQuickWindow window;
    BareWindow bare(kWindowSize);
    measureFramesAgainstBare(state, bare, [&] {
        QuizRun run(engine(), window, c);
        return run.drive();
    });
}

// Ends the process, saying so, once it holds more than kMostResidentBytes; a page is made in one
// call that cannot be interrupted otherwise.
void watchMemory()
{
    std::thread([] {
        for (;;) {
            if (tavrimo::residentBytes() > kMostResidentBytes) {
                std::fprintf(stderr, "quiz_screen_bench: the quiz page took more than %lld GiB; stopped\n",
                             kMostResidentBytes >> 30);
                std::_Exit(3);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }).detach();
}

} // namespace

int main(int argc, char **argv)
{
    watchMemory();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Sync and render on this thread, where the frames are timed.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    qml_register_types_Tavrimo_Kit();
    tavrimo::loadBundledFonts();
    steppedAnimations();
    const Case cases[] = {
        {"RegularLayout/Course20000", Layout::regular, kCourseQuestions},
        {"RegularLayout/CorrectionWork5000", Layout::regular, kCorrectionWorkQuestions},
        {"MockExamPager/Course20000", Layout::mockExam, kCourseQuestions},
        {"MockExamPager/Questions5000", Layout::mockExam, kCorrectionWorkQuestions},
    };
    for (const Case &c : cases)
        benchmark::RegisterBenchmark(c.name, DriveQuiz, c)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
