// The practice quiz screen at 1440 x 900 over the largest ordering and match-pairs questions of the large
// generated practice (100 stations of 50 questions): a right card travelling into another row (the swap),
// and an answer of the bank dropped into a free slot. Every frame from the click (or from letting go over the
// slot) until nothing moves is timed (see FramePump), set against a bare Qt Quick window drawing as many
// frames in the same run. Target: within one 16 ms frame.
//
//   build/ci/tools/bench/practice/practice_views_bench
#include "bare_window.h"
#include "components/theme/bundled_fonts.h"
#include "fake_server/practice_fixtures.h"
#include "frames_against_bare.h"
#include "practice/content/practice_data_domain_mapper.h"
#include "practice/practice_fakes.h"
#include "practice/question_types/practice_question_type_domain_registry.h"
#include "practice/quiz/practice_quiz_state_repository_impl.h"
#include "practice/screens/quiz/practice_quiz_cubit.h"
#include "practice/screens/quiz/practice_quiz_page.h"
#include "support/view_probes.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QTest>
#include <benchmark/benchmark.h>
#include <stdexcept>

void qml_register_types_Tavrimo_Kit();

namespace {

using namespace tavrimo;
using namespace practice_testing;

const QSize kWindowSize(1440, 900);
const CourseId kCourse{QStringLiteral("therapy_full")};
// Changes measured per run.
constexpr int kChanges = 10;

int textLength(const PracticeQuizQuestion &question)
{
    int length = question.text.size();
    for (const QList<PracticeQuizAnswer> &column : question.columns()) {
        for (const PracticeQuizAnswer &answer : column)
            length += answer.text.size();
    }
    return length;
}

// The question of that kind with the most text in the large practice.
template <typename Kind>
std::shared_ptr<const Kind> largest()
{
    static const PracticeCourseContent content =
        buildPracticeCourseContent(testing_support::generatedPractice(100, 50, QStringLiteral("v1")), kCourse);
    std::shared_ptr<const Kind> found;
    for (const QList<PracticeQuizQuestionPtr> &questions : content.questionsByStationId) {
        for (const PracticeQuizQuestionPtr &question : questions) {
            auto kind = std::dynamic_pointer_cast<const Kind>(question);
            if (kind && (!found || textLength(*kind) > textLength(*found)))
                found = kind;
        }
    }
    if (!found)
        throw std::runtime_error("the large practice has no question of the kind");
    return found;
}

// The quiz screen over a quiz of one question, shown and still.
class PracticeScreen {
public:
    explicit PracticeScreen(const PracticeQuizQuestionPtr &question)
    {
        auto content =
            std::make_shared<PracticeQuizContent>(PracticeQuizContent{kCourse, PracticeQuizTypeStation{1}, {question}});
        auto session = std::make_shared<PracticeQuizSessionState>(PracticeQuizSessionState::initial(
            PracticeQuestionTypeDomainRegistry::standard().initializers(), content->questions));
        m_state.setState(PracticeQuizInProgressState{content, session});
        m_cubit = std::make_unique<PracticeQuizCubit>(PracticeQuizCubit::Services{
            m_state, m_router,
            AskPracticeQuestionInteractor(m_state, PracticeQuestionTypeDomainRegistry::standard(),
                                          PracticeQuizActionsProvider(m_frequencies)),
            DispatchPracticeQuizActionInteractor(m_state),
            DispatchPracticeQuestionActionInteractor(m_state, PracticeQuestionTypeDomainRegistry::standard()),
            FinishPracticeQuizUseCase(m_state, m_router)});
        m_cubit->init();
        m_page = std::make_unique<PracticeQuizPage>(
            m_cubit.get(), PracticeQuestionWidgetFactory(PracticeQuestionTypeUiRegistry::standard()), false);
        QQmlComponent component(&appQmlEngine());
        component.setData("import Tavrimo\nPracticeQuizScreen {}", QUrl(QStringLiteral("qrc:/Bench.qml")));
        m_view.reset(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("page"), QVariant::fromValue(m_page.get())}})));
        if (!m_view)
            throw std::runtime_error(component.errorString().toStdString());
        showAt(window, m_view.get(), kWindowSize);
        if (!pump.settle())
            throw std::runtime_error("the screen never settled");
    }

    QQuickItem *shown(const QString &name) const
    {
        QQuickItem *found = testing_support::shownItem(window.contentItem(), name);
        if (!found)
            throw std::runtime_error("no " + name.toStdString() + " on screen");
        return found;
    }

    static QPoint centreOf(const QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    // A click through the window; timed with the frames it brings when `times` is given.
    void click(const QString &name, std::vector<double> *times = nullptr)
    {
        const QPoint centre = centreOf(shown(name));
        const auto input = [&] {
            QTest::mouseMove(&window, centre);
            QTest::mouseClick(&window, Qt::LeftButton, {}, centre);
        };
        std::vector<double> untimed;
        if (!pump.drive(input, times ? *times : untimed))
            throw std::runtime_error("a click on " + name.toStdString() + " never settled");
    }

    std::shared_ptr<const PracticeQuestionProgress> progress() const
    {
        return std::get<PracticeQuizInProgressState>(m_state.getCurrentState())
            .session->progressFor(
                std::get<PracticeQuizInProgressState>(m_state.getCurrentState()).content->questions.first()->id);
    }

    QQuickWindow window;
    FramePump pump{window, steppedAnimations()};

private:
    FakePracticeFrequencies m_frequencies;
    MemoryQuizStorage m_storage;
    PracticeQuizStateRepositoryImpl m_state{m_storage};
    RecordingPracticeRouter m_router;
    std::unique_ptr<PracticeQuizCubit> m_cubit;
    std::unique_ptr<PracticeQuizPage> m_page;
    std::unique_ptr<QQuickItem> m_view;
};

// The first left item paired with the right card of the last row and taken apart again, untimed; only
// the travel is timed.
std::vector<double> swapFrames()
{
    const auto question = largest<MatchPairsPracticeQuizQuestion>();
    PracticeScreen screen(question);
    std::vector<double> times;
    const QString firstLeft = QStringLiteral("left-%1").arg(question->leftItems.first().id);
    for (int change = 0; change < kChanges; ++change) {
        QQuickItem *lastRow = screen.shown(QStringLiteral("row%1").arg(question->rightItems.size() - 1));
        QQuickItem *lastCard = testing_support::shownItemWhere(
            lastRow, [](const QQuickItem *item) { return item->objectName().startsWith(QLatin1String("right-")); });
        if (!lastCard)
            throw std::runtime_error("the last row shows no card");
        const QString travelling = lastCard->objectName();
        screen.click(firstLeft);
        screen.click(travelling, &times);
        screen.click(firstLeft);
        screen.click(firstLeft);
    }
    return times;
}

// An answer held until it lifts, dragged over the first free slot; the frames from letting go are timed.
// The slot is emptied again by starting a new screen every few drops.
std::vector<double> dropFrames()
{
    const auto question = largest<OrderingPracticeQuizQuestion>();
    std::vector<double> times;
    for (int change = 0; change < kChanges;) {
        PracticeScreen screen(question);
        for (int slot = 0; slot < question->correctOrderIds.size() && change < kChanges; ++slot, ++change) {
            QQuickItem *answer = screen.shown(QStringLiteral("bankAnswer0"));
            QQuickItem *target = screen.shown(QStringLiteral("slot_%1").arg(slot));
            QQuickWindow &window = screen.window;
            const QPoint from = PracticeScreen::centreOf(answer);
            const QPoint to = PracticeScreen::centreOf(target);
            QTest::mouseMove(&window, from);
            QTest::mousePress(&window, Qt::LeftButton, {}, from);
            QQuickItem *dragged = testing_support::anyItem(window.contentItem(), QStringLiteral("draggedAnswer"));
            if (!QTest::qWaitFor([&] { return dragged->isVisible(); }))
                throw std::runtime_error("the answer never lifted");
            for (int step = 1; step <= 8; ++step)
                QTest::mouseMove(&window, from + (to - from) * step / 8);
            if (!screen.pump.settle())
                throw std::runtime_error("the drag never settled");
            const auto placed = [&] {
                return std::dynamic_pointer_cast<const OrderingQuestionProgress>(screen.progress())
                    ->slotAnswerIds.value(slot)
                    .has_value();
            };
            if (!screen.pump.drive([&] { QTest::mouseRelease(&window, Qt::LeftButton, {}, to); }, times) || !placed())
                throw std::runtime_error("the drop did not place the answer");
        }
    }
    return times;
}

void Measure(benchmark::State &state, std::vector<double> (*frames)())
{
    BareWindow bare(kWindowSize);
    measureFramesAgainstBare(state, bare, frames);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Sync and render on this thread, where the frames are timed.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    qml_register_types_Tavrimo_Kit();
    tavrimo::loadBundledFonts();
    steppedAnimations();
    benchmark::RegisterBenchmark("MatchPairsSwap", Measure, &swapFrames)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("OrderingDrop", Measure, &dropFrames)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
