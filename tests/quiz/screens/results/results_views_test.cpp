/*
 * Drives the quiz results page and the detailed answers page in a real Qt Quick window and checks
 * their texts, layout, scrolling, keyboard focus and navigation. The free functions build finished
 * quizzes and search the item tree. The shared fixture wires the router, pages and QML engine
 * together, and its open() has to run first: it saves the finished quiz state and then asks the
 * quiz router for the results. Tests then act through mouse, wheel and key events, wait for the
 * window to settle, and read back visible items, route names or engine state. Several of them also
 * save screenshots.
 */
#include "quiz_engine_fixture.h"

#include "app/routing/app_router.h"
#include "app/routing/page_factory_registry.h"
#include "app/routing/route_generator.h"
#include "app/startup/app_route_tables.h"
#include "components/kit/tinted_icon_provider.h"
#include "components/theme/app_theme.h"
#include "components/theme/bundled_fonts.h"
#include "components/theme/theme_accessor.h"
#include "engine/lifecycle.h"
#include "quiz/assembly/result_pages.h"
#include "quiz/domain/ports/streak_quiz_router.h"
#include "quiz/router/quiz_router_impl.h"
#include "support/await.h"
#include "support/case_name.h"
#include "support/navigator_view.h"
#include "support/screenshot.h"
#include "support/settle.h"
#include "support/view_probes.h"

#include <QLineF>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

void qml_register_types_Tavrimo_Kit();

namespace quiz_results_testing {
namespace {

using namespace tavrimo;
using namespace quiz_testing;
using namespace std::chrono_literals;

// Stands in for the streak part of the quiz router. Both coroutines finish at once, and the answer
// to the correction work question is false, so nothing here waits for a dialog.
class NoStreak final : public StreakQuizRouter {
public:
    QCoro::Task<> showStreakQuizResult() override { co_return; }
    QCoro::Task<bool> askForStreakCorrectionWork() override { co_return false; }
};

const QString longQuestion = QStringLiteral(
    "Пациентка 67 лет с артериальной гипертензией третьей степени, сахарным диабетом второго типа и хронической "
    "болезнью почек жалуется на одышку при незначительной физической нагрузке. Какое исследование следует "
    "назначить в первую очередь?");
const QString longAnswer = QStringLiteral(
    "Эхокардиографию с оценкой фракции выброса левого желудочка и диастолической функции, а также определение "
    "уровня натрийуретического пептида в крови");
const QString shortAnswer = QStringLiteral("Рентгенографию органов грудной клетки");

// Questions with long Russian texts: answer 1 is right.
QList<Question> longQuestions(const CourseId &course, int count)
{
    // Ids run from 1 and numbers from 101, so the first question is shown as 101. Odd ids get the
    // long question and the long right answer and even ids short ones, so any two neighbours mix
    // both lengths on one page.
    QList<Question> out;
    for (int id = 1; id <= count; ++id)
        out.append(Question(QuestionId{id, course}, 100 + id,
                            id % 2 ? longQuestion : QStringLiteral("Назовите норму гемоглобина у взрослого мужчины"),
                            {Answer(1, id % 2 ? longAnswer : QStringLiteral("130–170 г/л"), true),
                             Answer(2, shortAnswer, false), Answer(3, QStringLiteral("Не назначать ничего"), false)},
                            std::nullopt));
    return out;
}

// Of `questions`, `correct` answered right (answer 1), then `wrong` answered wrong (answer 2), then the rest
// unanswered.
QuizStateFinished finishedQuizOver(QuizType type, const QList<Question> &questions, int correct, int wrong,
                                   std::chrono::milliseconds duration = 0ms, QuizTimer timer = QuizTimerNoTimer{})
{
    // The order of the questions carries the outcome. With correct 41, wrong 30 and 80 questions,
    // indices 0 to 40 get answer 1, 41 to 70 get answer 2 and 71 to 79 stay without an answer.
    // Callers rely on this when they name cards by position.
    QuizStateFinished finished;
    finished.quizType = std::move(type);
    for (int i = 0; i < questions.size(); ++i) {
        const std::optional<int> answer = i < correct ? std::optional(1)
            : i < correct + wrong                     ? std::optional(2)
                                                      : std::nullopt;
        finished.examQuestions.append(ExamQuestion{questions.at(i), answer});
        // An unanswered question counts as a mistake too: with 41 right of 80, the set holds 39
        // ids, 30 answered wrong and 9 left open.
        if (i >= correct)
            finished.wrongQuestionIds.insert(questions.at(i).id());
    }
    finished.correctCount = correct;
    finished.questionsCount = int(questions.size());
    finished.percent = percentOf(correct, finished.questionsCount);
    finished.quizDuration = duration;
    finished.quizTimer = timer;
    return finished;
}

// `correct` answered right, then `wrong` answered wrong, then `unanswered`.
QuizStateFinished finishedQuiz(QuizType type, int correct, int wrong, int unanswered = 0,
                               std::chrono::milliseconds duration = 0ms, QuizTimer timer = QuizTimerNoTimer{})
{
    return finishedQuizOver(std::move(type),
                            longQuestions(CourseId(QStringLiteral("therapy")), correct + wrong + unanswered), correct,
                            wrong, duration, timer);
}

// One row of the summary test. The name goes into the test's name and the screenshot's file name,
// so it has to be unique among the rows. Each entry of texts must equal the whole text of some
// visible item, because the test looks for list members and not for substrings.
struct Scenario {
    std::string name;
    QuizStateFinished finished;
    QStringList texts;
};

// The expected texts follow from the quiz data. 41 of 80 is 51.25 and shows as 51. The exam time
// is what was used of 60 minutes: 1500 seconds left are 25 minutes, hence 35:00, and 0 left gives
// 60:00. The marathon took 7 min 12 s, which is 432 s over 24 questions, or 18 s each. Tests
// address the rows by index, so a new row also needs the range of the Pages instantiation widened.
std::vector<Scenario> scenarios()
{
    return {
        {"passed exam",
         finishedQuiz(QuizTypeExam{}, 74, 20, 6, 0ms, QuizTimerHasTimer{1500}),
         {"Экзамен сдан!", "74", "%", "74/100", "26", "Ошибки", "35:00", "Время", "Посмотреть ответы", "Закрыть"}},
        {"failed exam",
         finishedQuiz(QuizTypeVelmoraExam{}, 41, 30, 9, 0ms, QuizTimerHasTimer{0}),
         {"Экзамен не сдан!", "51", "%", "41/80", "39", "Ошибки", "60:00", "Время", "Посмотреть ответы", "Закрыть"}},
        {"marathon",
         finishedQuiz(QuizTypeMarathon{}, 23, 1, 0, 7min + 12s),
         {"Результат марафона", "23", "Время марафона", "07:12", "Среднее время ответа на вопрос", "18 сек",
          "Посмотреть ответы", "Закрыть"}},
        {"training",
         finishedQuiz(QuizTypeTraining{QuestionsPackId{3, CourseId(QStringLiteral("therapy")), false}}, 9, 1),
         {"Результат", "90", "%", "9/10", "1", "Ошибок",
          "Неплохо! Выполните работу над ошибками и попробуйте сдать зачёт.", "Посмотреть ответы", "Закрыть"}},
        {"short exam",
         finishedQuiz(QuizTypeShortExam{QuestionsPackId{3, CourseId(QStringLiteral("therapy")), false}}, 7, 3),
         {"Зачёт сдан!", "70", "%", "7/10", "3", "Ошибок", "Блок может быть отмечен как пройденный",
          "Отметить блок пройденным", "Закрыть"}},
    };
}

struct Screen {
    const char *name;
    QSize size;
};

const Screen screens[] = {{"800x600", {800, 600}}, {"1440x900", {1440, 900}}, {"small", {480, 820}}};

// Searches children from last to first and descendants before the item itself, so of several
// matches the one latest in the tree wins. Invisible items never match. The item passed in must
// not be null.
QQuickItem *lastNamed(QQuickItem *item, const QString &name)
{
    const QList<QQuickItem *> children = item->childItems();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (QQuickItem *found = lastNamed(*it, name))
            return found;
    }
    return item->objectName() == name && item->isVisible() ? item : nullptr;
}

// The counterpart of lastNamed: parents come before children and first children before later ones,
// so the topmost card's button is found rather than the last one. It accepts null and skips an
// invisible item with its whole subtree.
QQuickItem *firstNamed(QQuickItem *item, const QString &name)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = firstNamed(child, name))
            return found;
    }
    return nullptr;
}

// Why the ring's label is not wholly inside the ring or the ring is out of proportion; empty when neither.
QString ringMisfit(QQuickItem *host)
{
    QQuickItem *chart = firstNamed(host, QStringLiteral("circularChart"));
    QQuickItem *label = firstNamed(host, QStringLiteral("chartLabel"));
    if (!chart || !label)
        return QStringLiteral("no ring");
    const qreal stroke = chart->property("strokeWidth").toReal();
    // The outer stroke is taken off the width, and the rest is the diameter that the ring's
    // proportion is measured against.
    const qreal side = chart->width() - chart->property("outerStrokeWidth").toReal();
    // At its full 320 px the ring is 40 px wide; a smaller chart keeps that proportion or a thinner ring.
    if (stroke / side > 40.0 / 320 + 1e-9)
        return QStringLiteral("a ring %1 px wide on a chart of %2 px").arg(stroke).arg(side);
    // The radius left free inside the ring: the ring's width goes off both ends of the diameter,
    // along with 20 px more. With a side of 320 and a stroke of 40 this gives (320 - 20 - 80) / 2
    // = 110 px.
    const qreal inside = (side - 20 - 2 * stroke) / 2;
    const QPointF centre = chart->mapToScene(QPointF(chart->width() / 2, chart->height() / 2));
    const QRectF area = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
    // A circle is convex, so when the four corners lie within the radius, the whole rectangle of
    // the label does. Centre and corners are both in scene coordinates, which keeps the distances
    // comparable.
    for (const QPointF corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
        const qreal distance = QLineF(centre, corner).length();
        if (distance > inside)
            return QStringLiteral("a corner of the label %1 px from the centre, the ring %2 px")
                .arg(distance)
                .arg(inside);
    }
    return {};
}

// The texts of the summary that lie outside its view before it is scrolled (behind the buttons); empty when none.
QStringList textsOutOfSight(QQuickItem *summary)
{
    QStringList out;
    // The view is grown by 1 px on every side so that fractional positions do not count as hidden.
    const QRectF view =
        summary->mapRectToScene(QRectF(0, 0, summary->width(), summary->height())).adjusted(-1, -1, 1, 1);
    // A std::function rather than a plain lambda, because the visitor has to call itself by name
    // for the children.
    const std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        if (item->inherits("QQuickText")
            && !view.contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))))
            out << item->property("text").toString();
        for (QQuickItem *child : item->childItems())
            visit(child);
    };
    visit(summary);
    return out;
}

// Appends the visible non-empty texts in tree order, parent before children. An item without a
// text property yields an empty string, and the class check keeps out other items that happen to
// have such a property.
void collectTexts(QQuickItem *item, QStringList &out)
{
    if (!item->isVisible())
        return;
    const QString text = item->property("text").toString();
    if (item->inherits("QQuickText") && !text.isEmpty())
        out << text;
    for (QQuickItem *child : item->childItems())
        collectTexts(child, out);
}

// The results pages as the application shows them: registered pages over the real route table, drawn by
// the navigator view over a quiz page, with the quiz engine on in-memory repositories.
class ResultsViewsTest : public ::testing::Test {
protected:
    // Runs once before the tests of a suite. The types have to be registered before open() looks
    // up the ThemeAccessor singleton by module and name.
    static void SetUpTestSuite()
    {
        qml_register_types_Tavrimo_Kit();
        loadBundledFonts();
    }

    // Brings the window to the settled results page for the given quiz. It returns void because
    // GoogleTest's ASSERT macros need that. The size and theme are kept for the screenshot names.
    // Afterwards the stack is "/" and "/quiz_results": the results take the place of the quiz page
    // instead of lying on top of it.
    void open(bool dark, QSize size, QuizStateFinished finished)
    {
        m_dark = dark;
        m_size = size;
        // Pages are registered before the first route is opened, since the router resolves its
        // routes through this registry. The two pages that are not under test, "/" and "/quiz",
        // get a blank QML page.
        for (const QuizPageFactory &page : quizResultPages(*router.navigator(), routeFactory(), f.assembly))
            pages.registerPage(page.name, page.build);
        for (const char *name : {"/", "/quiz"})
            pages.registerPage(QString::fromLatin1(name), [](const QVariant &, Route &) {
                // The macro has to expand to a string literal, as it is joined with the file name
                // at compile time.
                return Page{QUrl::fromLocalFile(QStringLiteral(QUIZ_RESULTS_TEST_VIEWS "/BlankPage.qml")), {}};
            });
        engine.addImportPath(QStringLiteral("qrc:/"));
        // The engine takes ownership of the provider, so nothing here deletes it.
        engine.addImageProvider(QLatin1String(TintedIconProvider::providerId), new TintedIconProvider);
        // The singleton belongs to this engine, and its theme is set before the view is created,
        // so the pages are built with the right colours from the start. Widths from 800 px pass
        // true as the second argument: 800x600 and 1440x900 do, 480x820 does not.
        auto *theme = engine.singletonInstance<ThemeAccessor *>(qmlTypeId("Tavrimo.Kit", 1, 0, "ThemeAccessor"));
        theme->setTheme(AppThemeBuilder::build(dark, size.width() >= 800));
        view = testing_support::showNavigatorView(engine, router, window, size);
        ASSERT_TRUE(view);
        router.openInitialRoute();
        router.push(QStringLiteral("/quiz"));
        // The finished state is saved before the router is asked for the results, because that is
        // the quiz the results page has to show.
        f.quizState.saveState(std::move(finished));
        testing_support::await(quizRouter.showQuizResults());
        ASSERT_TRUE(settledOn("/quiz_results"));
    }

    // Waits until the top route is `name`, the routes that left are gone and nothing moves.
    [[nodiscard]] bool settledOn(const char *name)
    {
        Navigator &navigator = *router.navigator();
        return testing_support::settleRoutes(
            window, navigator, [&] { return navigator.top() && navigator.top()->name() == QLatin1String(name); });
    }

    QuizResultsRouterImpl::RouteFactory routeFactory()
    {
        return [this](const RouteSettings &settings) { return routes.generateRoute(settings); };
    }

    // Waits for the routes to settle first, so that the picture does not catch a transition
    // halfway. The file name joins the case name, window size and theme, for example 800x600 and
    // dark, so runs with different parameters do not overwrite each other. It needs the size and
    // theme stored by open().
    void shoot(const std::string &name)
    {
        EXPECT_TRUE(testing_support::settleRoutes(window, *router.navigator())) << name;
        testing_support::saveScreenshot(window.grabWindow(),
                                        QStringLiteral("results_%1_%2x%3_%4")
                                            .arg(QString::fromStdString(testing_support::caseName(name)))
                                            .arg(m_size.width())
                                            .arg(m_size.height())
                                            .arg(QString::fromLatin1(m_dark ? "dark" : "light")));
    }

    // Names from the bottom of the stack to the top, the order in which the tests write their
    // expected lists.
    QStringList routeNames()
    {
        QStringList out;
        for (const Route *route : router.navigator()->stack())
            out << route->name();
        return out;
    }

    // The tree is walked parent first and siblings in order, so the last visible host found is
    // that of the uppermost page. Null when no page is shown.
    QQuickItem *topHost()
    {
        QList<QQuickItem *> hosts;
        findHosts(view.get(), hosts);
        return hosts.isEmpty() ? nullptr : hosts.last();
    }

    // Goes on into the children of a host it has found, so nested hosts are listed after the outer
    // one. An item without the isRouteHost property reads as false.
    static void findHosts(QQuickItem *item, QList<QQuickItem *> &hosts)
    {
        if (item->property("isRouteHost").toBool() && item->isVisible())
            hosts << item;
        for (QQuickItem *child : item->childItems())
            findHosts(child, hosts);
    }

    QStringList topTexts()
    {
        QStringList out;
        if (QQuickItem *host = topHost())
            collectTexts(host, out);
        return out;
    }

    // The last visible match on the top page, or null when there is none. Tests use the null to
    // prove that a card or button is absent. A page must be showing, since lastNamed does not
    // accept a null item.
    QQuickItem *named(const char *name) { return lastNamed(topHost(), QString::fromLatin1(name)); }

    // Clicks the middle of the item, in window coordinates. Nothing is scrolled here, so the
    // item's centre has to be in sight already. A null item is reported as a test failure.
    void click(QQuickItem *item)
    {
        ASSERT_TRUE(item);
        QTest::mouseClick(&window, Qt::LeftButton, {},
                          item->mapToScene({item->width() / 2, item->height() / 2}).toPoint());
    }

    void press(Qt::Key key, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(&window, key);
        // Lets pending events run, so that the focus and handlers set off by the keys are up to
        // date when the caller looks.
        QCoreApplication::processEvents();
    }

    // Tabs until the focused control is named so, at most `limit` times.
    bool tabTo(const QString &accessibleName, int limit = 30)
    {
        // Tab is pressed before the first check, so a control that already has the focus does not
        // count at once. A limit of 1 therefore asks whether the very next stop is the named one.
        for (int i = 0; i < limit; ++i) {
            press(Qt::Key_Tab);
            QQuickItem *focused = window.activeFocusItem();
            if (focused && focused->property("accessibleName").toString() == accessibleName)
                return true;
        }
        return false;
    }

    // The order of these members matters. Each is built from those above it: the route generator
    // needs the page registry, the app router needs the generator, and the quiz router needs the
    // navigator and the route factory. Destruction runs in reverse, so the view goes before the
    // window and the engine it was made with.
    QuizEngineFixture f{10};
    PageFactoryRegistry pages;
    RouteGenerator routes{pages, appRouteTables()};
    FakeCrashReporter crashReporter;
    engine::Lifecycle lifecycle;
    AppRouter router{routes, pages, crashReporter, lifecycle};
    QuizRouterImpl quizRouter{*router.navigator(), routeFactory(), std::make_shared<NoStreak>()};
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> view;
    bool m_dark = false;
    QSize m_size;
};

using PageParam = std::tuple<int, bool, int>;

class ResultsPageViewTest : public ResultsViewsTest, public ::testing::WithParamInterface<PageParam> {};

TEST_P(ResultsPageViewTest, ShowsTheSummaryOfTheQuiz)
{
    const auto [scenarioIndex, dark, screenIndex] = GetParam();
    // The row is copied out, since scenarios() returns a temporary vector. at() throws on an index
    // past the last row.
    const Scenario scenario = scenarios().at(scenarioIndex);
    open(dark, screens[screenIndex].size, scenario.finished);
    EXPECT_EQ(routeNames(), (QStringList{"/", "/quiz_results"}));
    QStringList texts = topTexts();
    for (const QString &text : scenario.texts)
        EXPECT_TRUE(texts.contains(text)) << text.toStdString() << " in " << texts.join(u'|').toStdString();
    // Index 2 is the 480 px wide window, which gets the small page without the list of questions.
    if (screenIndex != 2)
        EXPECT_TRUE(texts.contains(QStringLiteral("ВОПРОСЫ"))) << "the large page lists the questions";
    // "Закрыть" is in sight without scrolling: inside the window and every clipping view around it.
    QQuickItem *close = named("closeButton");
    ASSERT_TRUE(close);
    const QRectF closeArea = close->mapRectToScene({0, 0, close->width(), close->height()});
    EXPECT_TRUE(QRectF(QPointF(), window.size()).contains(closeArea));
    // Being inside the window is not enough, because a scrolling view may cut the button off. Each
    // clipping ancestor up to the root has to contain the button's whole area.
    for (QQuickItem *around = close->parentItem(); around; around = around->parentItem()) {
        if (around->clip())
            EXPECT_TRUE(around->mapRectToScene({0, 0, around->width(), around->height()}).contains(closeArea))
                << "cut by " << around->metaObject()->className();
    }
    // A contentY of 0 proves that the summary has not been scrolled, so the texts are judged as a
    // user first sees them. Comparing the joined string with an empty one makes a failure print
    // the hidden texts.
    if (QQuickItem *summary = named("summary")) {
        EXPECT_EQ(named("summary")->property("contentY").toReal(), 0);
        EXPECT_EQ(textsOutOfSight(summary).join(u'|').toStdString(), "") << "hidden behind the buttons";
    }
    // Results without a percentage, such as the marathon's, have no ring, and ringMisfit would
    // report that as an error.
    if (named("circularChart"))
        EXPECT_EQ(ringMisfit(topHost()).toStdString(), "");
    shoot(scenario.name);
}

// The ring's label stays inside the ring whatever the percentage, where the window leaves the chart least room;
// parameter: the right answers of 100.
class RingLabelTest : public ResultsViewsTest, public ::testing::WithParamInterface<int> {};

TEST_P(RingLabelTest, StaysInsideTheRing)
{
    const int correct = GetParam();
    open(false, {800, 600}, finishedQuiz(QuizTypeExam{}, correct, 100 - correct, 0, 0ms, QuizTimerHasTimer{60}));
    EXPECT_EQ(ringMisfit(topHost()).toStdString(), "");
    shoot("ring " + std::to_string(correct));
}

// The quiz has 100 questions, so the parameter is also the percentage: the three values give
// labels of one, two and three digits.
INSTANTIATE_TEST_SUITE_P(Percentages, RingLabelTest, ::testing::Values(0, 27, 100));

std::string pageCaseName(const ::testing::TestParamInfo<PageParam> &info)
{
    const auto [scenario, dark, screen] = info.param;
    return testing_support::caseName(scenarios().at(scenario).name + " " + (dark ? "dark" : "light") + " "
                                     + screens[screen].name);
}

// Range leaves out its end, so the scenarios are 0 to 4 and the screens 0 to 2. With two themes
// this makes 5 x 2 x 3 = 30 cases, each with a screenshot of its own.
INSTANTIATE_TEST_SUITE_P(Pages, ResultsPageViewTest,
                         ::testing::Combine(::testing::Range(0, 5), ::testing::Bool(), ::testing::Range(0, 3)),
                         pageCaseName);

TEST_F(ResultsViewsTest, TheKeyboardOpensTheAnswersInPlaceOfTheResults)
{
    open(false, {1440, 900}, finishedQuiz(QuizTypeExam{}, 74, 20, 6, 0ms, QuizTimerHasTimer{1500}));
    ASSERT_TRUE(tabTo(QStringLiteral("Посмотреть ответы")));
    press(Qt::Key_Return);
    ASSERT_TRUE(settledOn("/detailed_quiz_results"));
    // The answers replace the results in the stack, so going back from them leads to the start and
    // not to the results.
    EXPECT_EQ(routeNames(), (QStringList{"/", "/detailed_quiz_results"}));
    const QStringList texts = topTexts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Просмотр экзамена")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Нажмите на номер, чтобы перейти к вопросу.")));
}

TEST_F(ResultsViewsTest, MarkingTheBlockTurnsTheButtonIntoTheAnswers)
{
    const QuestionsPackId pack{3, f.course, false};
    open(false, {1440, 900}, finishedQuiz(QuizTypeShortExam{pack}, 7, 3));
    click(named("primaryButton"));
    // Waits for the stored progress and not just for the window to come to rest, because the
    // button's new text depends on the block being marked. The note about the block has to stay in
    // place afterwards.
    ASSERT_TRUE(testing_support::settle(window, [&] { return f.packsProgress.completed.value()->contains(pack); }));
    EXPECT_TRUE(topTexts().contains(QStringLiteral("Посмотреть ответы")));
    EXPECT_TRUE(topTexts().contains(QStringLiteral("Блок может быть отмечен как пройденный")));
}

TEST_F(ResultsViewsTest, CloseLeavesTheResults)
{
    open(true, {800, 600}, finishedQuiz(QuizTypeMarathon{}, 3, 1));
    // The button under the primary one, scrolled into sight by the keyboard.
    ASSERT_TRUE(tabTo(QStringLiteral("Посмотреть ответы")));
    // One Tab only: the close button has to be the next stop after the primary one.
    ASSERT_TRUE(tabTo(QStringLiteral("Закрыть"), 1));
    press(Qt::Key_Return);
    ASSERT_TRUE(settledOn("/"));
    EXPECT_EQ(routeNames(), QStringList{"/"});
}

using FocusParam = std::tuple<bool, int>;

// The marathon's blue page in the smallest window and a large one, light or dark.
class ResultsFocusTest : public ResultsViewsTest, public ::testing::WithParamInterface<FocusParam> {};

// The keyboard's outline on both buttons stands out from the blue page as it does anywhere else.
TEST_P(ResultsFocusTest, TheButtonsOutlineStandsOutFromTheBluePage)
{
    const auto [dark, screen] = GetParam();
    open(dark, screens[screen].size, finishedQuiz(QuizTypeMarathon{}, 3, 1));
    for (const auto &[button, shot] :
         {std::pair{QStringLiteral("Посмотреть ответы"), "answers"}, std::pair{QStringLiteral("Закрыть"), "close"}}) {
        ASSERT_TRUE(tabTo(button)) << shot;
        ASSERT_TRUE(testing_support::settle(window));
        EXPECT_TRUE(testing_support::showsFocusOutlineClearly(window)) << shot;
        shoot(std::string("focus on ") + shot);
    }
}

std::string focusCaseName(const ::testing::TestParamInfo<FocusParam> &info)
{
    const auto [dark, screen] = info.param;
    return testing_support::caseName(std::string(dark ? "dark " : "light ") + screens[screen].name);
}

// Screens 0 and 1, that is 800x600 and 1440x900, in both themes: four cases.
INSTANTIATE_TEST_SUITE_P(Screens, ResultsFocusTest, ::testing::Combine(::testing::Bool(), ::testing::Range(0, 2)),
                         focusCaseName);

using DetailsParam = std::tuple<bool, int>;

// Opens the answers by clicking the primary button of the results. The exam has 10 questions:
// positions 0 to 4 are right, 5 to 7 wrong and 8 to 9 unanswered, so there are 5 mistakes. The
// parameters are the theme and an index into screens.
class DetailedResultsViewTest : public ResultsViewsTest, public ::testing::WithParamInterface<DetailsParam> {
protected:
    void openDetails()
    {
        const auto [dark, screen] = GetParam();
        open(dark, screens[screen].size, finishedQuiz(QuizTypeExam{}, 5, 3, 2, 0ms, QuizTimerHasTimer{600}));
        click(named("primaryButton"));
        ASSERT_TRUE(settledOn("/detailed_quiz_results"));
    }

    std::string shotName(const char *what) const { return std::string("details ") + what; }
};

TEST_P(DetailedResultsViewTest, ListsTheQuestionsWithTheirAnswers)
{
    openDetails();
    ASSERT_EQ(routeNames(), (QStringList{"/", "/detailed_quiz_results"}));
    // The large page makes the cards near the view: the mistakes, scrolled through to the unanswered ones.
    QStringList texts;
    // Only the large page has filter chips. With the mistakes chosen, question_5 is the first
    // card. Texts are collected before and after the wheel, because the cards of wrong answers may
    // be gone by the time the unanswered ones at the end are made. The small page is read once.
    if (QQuickItem *chips = named("filterChips")) {
        ASSERT_TRUE(
            testing_support::clickCentre(window, testing_support::shownItemBy(chips, QStringLiteral("Ошибки"))));
        ASSERT_TRUE(testing_support::settle(window));
        texts = topTexts();
        ASSERT_TRUE(testing_support::wheelToTheEnd(window, named("question_5")));
    }
    texts += topTexts();
    for (const char *text : {"Верный ответ", "Вы ответили", "Вы не дали ответа на этот вопрос"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    shoot(shotName("first"));
}

// Questions and answers written as medical texts are, with "<", ">" and "&", all answered wrongly: each card
// shows its question in capitals and its answers as written.
TEST_P(DetailedResultsViewTest, ShowsTheTextsAsWritten)
{
    const auto [dark, screen] = GetParam();
    const CourseId course(QStringLiteral("therapy"));
    const auto question = [&](int id, const char *text, const char *right, const char *chosen) {
        return Question(QuestionId{id, course}, 100 + id, QString::fromUtf8(text),
                        {Answer(1, QString::fromUtf8(right), true), Answer(2, QString::fromUtf8(chosen), false)},
                        std::nullopt);
    };
    const QList<Question> questions{
        question(1, "ЧСС < 60 уд/мин, а АД > 90/60 мм рт. ст. Какова тактика врача?",
                 "Атропин 0,5 мг в/в, если ЧСС < 40 уд/мин & есть симптомы", "Наблюдение при АД > 90/60"),
        question(2, "Доза 5 мг/кг <= 10 мг/кг в сутки: верно ли?", "Да, 5 мг/кг < 10 мг/кг",
                 "Нет, тип <I>, если A<B и B>C"),
        question(3, "SpO<sub>2</sub> < 90 % и «&amp;»: что верно?", "&amp;", "<b>ничего</b>"),
    };
    // With 0 right and 3 wrong, each question has answer 2 chosen, so its card has both the right
    // answer and the chosen one to show.
    open(dark, screens[screen].size, finishedQuizOver(QuizTypeExam{}, questions, 0, 3, 0ms, QuizTimerHasTimer{600}));
    click(named("primaryButton"));
    ASSERT_TRUE(settledOn("/detailed_quiz_results"));
    const QStringList shown = testing_support::shownTexts(topHost());
    // The leading number is 100 plus the id. Capitals apply to the question's words and even to
    // the entity in the third one, while the sub tags stay in lower case. The answers keep their
    // case throughout.
    for (const char *text :
         {"101  ЧСС < 60 УД/МИН, А АД > 90/60 ММ РТ. СТ. КАКОВА ТАКТИКА ВРАЧА?",
          "Атропин 0,5 мг в/в, если ЧСС < 40 уд/мин & есть симптомы", "Наблюдение при АД > 90/60",
          "102  ДОЗА 5 МГ/КГ <= 10 МГ/КГ В СУТКИ: ВЕРНО ЛИ?", "Да, 5 мг/кг < 10 мг/кг", "Нет, тип <I>, если A<B и B>C",
          "103  SPO<sub>2</sub> < 90 % И «&AMP;»: ЧТО ВЕРНО?", "&amp;", "<b>ничего</b>"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text << " among " << shown.join(u'|').toStdString();
    shoot(shotName("written texts"));
}

TEST_P(DetailedResultsViewTest, TheStarMarksAFavourite)
{
    openDetails();
    // The first star in the tree and not the last: the last may belong to a card below the visible
    // part, where a click would miss it.
    click(firstNamed(topHost(), QStringLiteral("favoriteButton")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.favorites.favoriteIds.value()->isEmpty(); },
                                testing_support::kSettleTimeoutMs));
}

TEST_P(DetailedResultsViewTest, CorrectionWorkStartsOverTheMistakes)
{
    openDetails();
    click(named("correctionWorkButton"));
    // An assertion and not an expectation, because std::get in the next lines throws when the
    // state holds another alternative.
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::holds_alternative<QuizStateInProgress>(f.current()); },
                                testing_support::kSettleTimeoutMs));
    const QuizType type = std::get<QuizStateInProgress>(f.current()).quizType;
    ASSERT_TRUE(is<QuizTypeCorrectionWork>(type));
    // The 3 wrong answers and the 2 unanswered questions together.
    EXPECT_EQ(std::get<QuizTypeCorrectionWork>(type).failedQuestions().size(), 5);
}

std::string detailsCaseName(const ::testing::TestParamInfo<DetailsParam> &info)
{
    const auto [dark, screen] = info.param;
    return testing_support::caseName(std::string(dark ? "dark" : "light") + " " + screens[screen].name);
}

INSTANTIATE_TEST_SUITE_P(Screens, DetailedResultsViewTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Range(0, 3)), detailsCaseName);

TEST_F(ResultsViewsTest, TheGridScrollsToAQuestionAndLeavesTheMistakesFilter)
{
    open(false, {1440, 900}, finishedQuiz(QuizTypeExam{}, 5, 3, 2, 0ms, QuizTimerHasTimer{600}));
    click(named("primaryButton"));
    ASSERT_TRUE(settledOn("/detailed_quiz_results"));
    // The chip's accessible name includes the number of mistakes, 3 wrong plus 2 unanswered.
    ASSERT_TRUE(tabTo(QStringLiteral("Ошибки 5")));
    press(Qt::Key_Space);
    // The filter is on once the right answer's card has gone.
    ASSERT_TRUE(testing_support::settle(window, [&] { return !named("question_0"); }));
    shoot("details mistakes");
    EXPECT_EQ(named("questionsList")->property("contentY").toDouble(), 0);
    EXPECT_FALSE(named("question_0")) << "a right answer is not among the mistakes";

    // Question 4 was answered right: the list shows all questions again and scrolls to it.
    ASSERT_TRUE(tabTo(QStringLiteral("Вопрос 4")));
    press(Qt::Key_Return);
    // The list has scrolled away from the top and come to rest.
    ASSERT_TRUE(
        testing_support::settle(window, [&] { return named("questionsList")->property("contentY").toDouble() > 0; }));
    // Card names count from 0 and the labels in the grid from 1, so question 4 is question_3.
    QQuickItem *card = named("question_3");
    ASSERT_TRUE(card);
    // The card's y and contentY are both measured in the list's content, so equal values mean that
    // the card's top is at the top of the view.
    EXPECT_NEAR(named("questionsList")->property("contentY").toDouble(), card->y(), 1);
    shoot("details scrolled");
}

// The detailed results of 100 questions on a large screen, 60 answered right and then 40 wrongly: only the cards
// near the view are made, so a jump or a filter reaches cards that do not exist yet.
class LongDetailsTest : public ResultsViewsTest {
protected:
    // Positions 0 to 59 are right answers and 60 to 99 mistakes, so kRight is also the position of
    // the first mistake.
    static constexpr int kRight = 60;

    void SetUp() override
    {
        open(false, {1440, 900}, finishedQuiz(QuizTypeExam{}, kRight, 100 - kRight, 0, 0ms, QuizTimerHasTimer{600}));
        click(named("primaryButton"));
        ASSERT_TRUE(settledOn("/detailed_quiz_results"));
        list = named("questionsList");
        ASSERT_TRUE(list);
    }

    // The positions in `all` of the cards shown under the list, top to bottom.
    QList<int> shownCards()
    {
        QList<std::pair<qreal, int>> cards;
        testing_support::shownItemWhere(list, [&](QQuickItem *item) {
            if (item->objectName().startsWith(QLatin1String("question_")))
                cards.append({item->y(), item->objectName().mid(9).toInt()});
            // Returning false keeps the search going, so it visits every shown item; the cards are
            // gathered on the way and the search result is ignored.
            return false;
        });
        // Pairs compare by y first, which gives the order on screen whatever order the cards have
        // in the tree.
        std::sort(cards.begin(), cards.end());
        QList<int> positions;
        for (const auto &card : cards)
            positions << card.second;
        return positions;
    }

    // The position in `all` of the card whose top is at the top of the list's view; -1 for none.
    int cardAtTop()
    {
        QQuickItem *top = testing_support::shownItemWhere(list, [&](QQuickItem *item) {
            return item->objectName().startsWith(QLatin1String("question_"))
                && std::abs(item->y() - list->property("contentY").toReal()) < 1;
        });
        return top ? top->objectName().mid(9).toInt() : -1;
    }

    // A tap on the number of the question at `position` in the grid, scrolled to as a person does.
    void jumpTo(int position)
    {
        // The byte array from toLatin1 is a temporary that lives to the end of this statement,
        // long enough for named() to turn it into a string.
        QQuickItem *cell = named(QStringLiteral("gridCell%1").arg(position).toLatin1().constData());
        ASSERT_TRUE(cell);
        ASSERT_TRUE(testing_support::wheelIntoView(window, cell));
        ASSERT_TRUE(testing_support::clickCentre(window, cell));
        ASSERT_TRUE(testing_support::settle(window));
    }

    void chip(const char *label)
    {
        ASSERT_TRUE(testing_support::clickCentre(
            window, testing_support::shownItemBy(named("filterChips"), QString::fromUtf8(label))));
        ASSERT_TRUE(testing_support::settle(window));
    }

    QQuickItem *list = nullptr;
};

// One case of the jump test. Both positions count from 0 over all questions, whatever the filter
// is; a from of -1 means that no jump is made beforehand.
struct Jump {
    const char *name;
    // The filter and the position the list is left at before the jump.
    const char *filter;
    int from;
    int to;
};

TEST_F(LongDetailsTest, AJumpToACardNotYetMadeLandsOnIt)
{
    // The cases share one page, so their order matters. The first one relies on the freshly opened
    // list standing at the top, since nothing moves it there.
    const Jump jumps[] = {
        {"far down from the top", "Все", -1, 89},
        {"to a right answer from the mistakes", "Ошибки", -1, 29},
        {"far up from the end", "Все", 99, 4},
        {"to the last card, which cannot come to the top", "Все", 10, 99},
    };
    for (const Jump &jump : jumps) {
        SCOPED_TRACE(jump.name);
        chip("Все");
        if (jump.from >= 0)
            jumpTo(jump.from);
        chip(jump.filter);
        // Without this the case would prove little, as a jump to an existing card does not need
        // the list to make new ones.
        ASSERT_FALSE(shownCards().contains(jump.to)) << "the card was made before the jump";
        jumpTo(jump.to);
        ASSERT_TRUE(shownCards().contains(jump.to));
        const QList<int> shown = shownCards();
        // The positions have to rise by one without gaps. After a jump out of the mistakes filter,
        // a list that still left out right answers or had cards in the wrong order would fail
        // here.
        for (qsizetype i = 1; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], shown[i - 1] + 1) << "all questions, in order, after the jump";
        if (jump.to < 99) {
            EXPECT_EQ(cardAtTop(), jump.to);
        } else {
            // The furthest contentY can go: with an originY of 0, contentHeight 10000, a margin of
            // 20 and a height of 800 it is 9220. originY is part of the sum because a list view
            // that estimates the heights of cards not yet made may start its content elsewhere
            // than at 0.
            const qreal end = list->property("originY").toReal() + list->property("contentHeight").toReal()
                + list->property("bottomMargin").toReal() - list->height();
            EXPECT_NEAR(list->property("contentY").toReal(), end, 1) << "the list's end is in view";
        }
    }
    shoot("details jumped to the last");
}

TEST_F(LongDetailsTest, AFilterShowsItsOwnCardsFromTheTopAndAStarKeepsThePlace)
{
    // Leaves the top first, so that the next check shows that the filter itself brings the list to
    // its first card.
    jumpTo(40);
    chip("Ошибки");
    EXPECT_EQ(cardAtTop(), kRight);
    for (const int position : shownCards())
        EXPECT_GE(position, kRight) << "a right answer among the mistakes";
    shoot("details long mistakes");

    chip("Все");
    EXPECT_EQ(cardAtTop(), 0);
    jumpTo(50);
    const qreal place = list->property("contentY").toReal();
    QQuickItem *card = named("question_50");
    ASSERT_TRUE(card);
    click(testing_support::shownItem(card, QStringLiteral("favoriteButton")));
    ASSERT_TRUE(testing_support::settle(window, [&] { return !f.favorites.favoriteIds.value()->isEmpty(); }));
    // The favourite being stored does not mean that the card has been updated. This waits until
    // the card's own data has the star, as the list could lose its place at that moment. The card
    // is looked up anew each time in case it was replaced.
    ASSERT_TRUE(testing_support::settle(window, [&] {
        return named("question_50")->property("question").toMap().value(QStringLiteral("isFavorite")).toBool();
    }));
    EXPECT_EQ(list->property("contentY").toReal(), place);
    EXPECT_EQ(cardAtTop(), 50);
}

// Tab from the chips comes to the card at the top of the view and goes on from star to star in the questions'
// order, past the cards first made and after a jump that took cards for others; Shift+Tab goes back.
TEST_F(LongDetailsTest, TabGoesThroughTheStarsInOrder)
{
    // Climbs from the focused item to the card that contains it. The result is "none" when the
    // focus is outside the cards, for example on a chip.
    const auto focusedCard = [&]() -> std::string {
        QQuickItem *card = window.activeFocusItem();
        while (card && !card->objectName().startsWith(QLatin1String("question_")))
            card = card->parentItem();
        return card ? card->objectName().toStdString() : "none";
    };
    for (const int first : {0, 70}) {
        SCOPED_TRACE(first);
        // Back over the stars above the one in focus, if need be.
        const QString chip = QStringLiteral("Ошибки 40");
        if (first == 0)
            ASSERT_TRUE(tabTo(chip));
        // In the second round the focus is still on the star of question_14, where the first round
        // ended, so it takes a walk back over the stars above it to reach the chip. The 40 steps
        // are a bound that stops the loop if the chip is never reached.
        for (int i = 0; i < 40 && window.activeFocusItem()->property("accessibleName").toString() != chip; ++i)
            QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(window.activeFocusItem()->property("accessibleName").toString(), chip);
        if (first > 0)
            jumpTo(first);
        // Sixteen cards in each round, 0 to 15 and then 70 to 85. The window settles after every
        // Tab, because the list may have to scroll and make the next card first.
        for (int position = first; position <= first + 15; ++position) {
            press(Qt::Key_Tab);
            ASSERT_TRUE(testing_support::settle(window));
            ASSERT_EQ(focusedCard(), "question_" + std::to_string(position));
            QQuickItem *focused = window.activeFocusItem();
            // In the list's own coordinates its visible part starts at 0, so this checks that the
            // focused star has been scrolled fully into view.
            const QRectF seen = focused->mapRectToItem(list, QRectF(0, 0, focused->width(), focused->height()));
            EXPECT_TRUE(QRectF(0, 0, list->width(), list->height()).contains(seen)) << position;
        }
        // The loop ended on the card at first + 15, so one step back is first + 14.
        QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_TRUE(testing_support::settle(window));
        EXPECT_EQ(focusedCard(), "question_" + std::to_string(first + 14));
    }
}

// A star on the small page changes its card and keeps the list where it was.
TEST_F(ResultsViewsTest, TheSmallPagesStarKeepsThePlace)
{
    open(false, {480, 820}, finishedQuiz(QuizTypeExam{}, 10, 30, 0, 0ms, QuizTimerHasTimer{600}));
    click(named("primaryButton"));
    ASSERT_TRUE(settledOn("/detailed_quiz_results"));
    QQuickItem *star = firstNamed(topHost(), QStringLiteral("favoriteButton"));
    ASSERT_TRUE(star);
    // Ten notches take the list away from the top. At contentY 0 a list that jumped back to its
    // start would look the same as one that kept its place.
    for (int notch = 0; notch < 10; ++notch)
        ASSERT_TRUE(testing_support::turnWheel(window, testing_support::scrollViewAround(star), false));
    QQuickItem *list = testing_support::scrollViewAround(star);
    const qreal place = list->property("contentY").toReal();
    ASSERT_GT(place, 0);
    QQuickItem *shown = nullptr;
    // Looks through all the shown stars for the one highest in the visible part, since the star
    // found at first may have been scrolled out. The callback returns false so that the search
    // does not stop early.
    testing_support::shownItemWhere(list, [&](QQuickItem *item) {
        const qreal y = item->mapToItem(list, QPointF()).y();
        if (item->objectName() == QLatin1String("favoriteButton") && y > 0 && y < list->height()
            && (!shown || y < shown->mapToItem(list, QPointF()).y()))
            shown = item;
        return false;
    });
    click(shown);
    ASSERT_TRUE(testing_support::settle(window, [&] { return !f.favorites.favoriteIds.value()->isEmpty(); }));
    ASSERT_TRUE(testing_support::settle(window));
    EXPECT_EQ(list->property("contentY").toReal(), place);
}

TEST_F(ResultsViewsTest, WithoutMistakesThePictureShowsAndNoCorrectionWorkIsOffered)
{
    open(true, {480, 820}, finishedQuiz(QuizTypeTraining{QuestionsPackId{3, f.course, false}}, 4, 0));
    click(named("primaryButton"));
    ASSERT_TRUE(settledOn("/detailed_quiz_results"));
    EXPECT_TRUE(topTexts().contains(QStringLiteral("Вы решили экзамен без ошибок")));

    // named() skips invisible items, so this holds whether the button is missing or merely hidden.
    EXPECT_FALSE(named("correctionWorkButton"));
    shoot("details no mistakes");
}

} // namespace
} // namespace quiz_results_testing
