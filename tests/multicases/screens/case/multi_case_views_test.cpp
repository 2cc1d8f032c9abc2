#include "app/routing/app_router.h"
#include "app/routing/page_factory_registry.h"
#include "app/routing/route_generator.h"
#include "app/startup/app_route_tables.h"
#include "components/rich_text/task_image_urls.h"
#include "components/theme/app_theme.h"
#include "data/repositories/repository_fixture.h"
#include "domain/progress_sync/progress_clock.h"
#include "engine/lifecycle.h"
#include "multicases/assembly/multi_cases_assembly.h"
#include "multicases/data/multi_cases_progress_repositories.h"
#include "multicases/multi_cases_fixtures.h"
#include "multicases/screens/lists/case_lists_fixture.h"
#include "support/case_name.h"
#include "support/fake_crash_reporter.h"
#include "support/navigator_view.h"
#include "support/qml_fixture.h"
#include "support/screenshot.h"
#include "support/settle.h"
#include "support/view_probes.h"
#include "support/virtual_timer_source.h"

#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using namespace tavrimo;
using tavrimo::testing::QmlFixture;

struct Layout {
    const char *name;
    QSize size;
    bool dark;
};

const Layout kLayouts[] = {{"large_light", {1440, 900}, false},
                           {"large_dark", {1440, 900}, true},
                           {"smallest_window_light", {800, 600}, false},
                           {"smallest_window_dark", {800, 600}, true},
                           {"small_light", {420, 760}, false}};

const QString kLong = QStringLiteral(
    "Пациентка 54 лет, бухгалтер, обратилась к участковому терапевту с жалобами на давящие боли за грудиной "
    "при подъёме на второй этаж, проходящие в покое через 3–5 минут, одышку при умеренной физической нагрузке "
    "и периодические головные боли в затылочной области на фоне повышения артериального давления.");

// A right answer as such answers are written: figures lowered, signs among them, on two lines.
const QString kOxygenAnswer =
    QStringLiteral("Кислород маской до SpO<sub>2</sub> 88–92 % (а не > 95 %)\nпри PaCO<sub>2</sub> > 45 мм рт. ст.");

// A long case of three questions with a picture in its condition; question 2 has two right answers.
MultiCaseInfo longCase()
{
    MultiCaseInfo info = multi_cases_testing::clinicalCase(3);
    info.description.situation = kLong + QStringLiteral("\n<<<image:17>>>\nЭКГ при поступлении.");
    info.description.complaints = kLong;
    info.description.status = kLong + QStringLiteral(" ЧСС 86 в минуту, АД 165/100 мм рт. ст.");
    info.description.additionalConditions = {{QStringLiteral("Лабораторные исследования"), kLong}};
    info.questions[1] = multi_cases_testing::caseQuestion(2, 2, 2, QStringLiteral("Обоснование выбора\n") + kLong);
    for (MultiCaseQuestion &question : info.questions) {
        question.question = kLong + QStringLiteral(" Какова тактика врача?");
        for (MultiCaseCorrectAnswer &answer : question.correctAnswers)
            answer.answer += QStringLiteral(": госпитализация в кардиологическое отделение с мониторированием ЭКГ");
    }
    return info;
}

// The case screens as the application shows them: the case assembly's pages under the real navigator
// and route table, over an encrypted database in a temporary folder.
class MultiCaseViewsTest : public QmlFixture, public ::testing::WithParamInterface<Layout> {
protected:
    MultiCaseViewsTest()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QImage picture(320, 180, QImage::Format_RGB32);
        picture.fill(QColor(0xe8, 0xf0, 0xfa));
        QPainter(&picture).drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("ЭКГ"));
        picture.save(pictures.filePath("17.png"));
        engine.singletonInstance<TaskImageUrls *>(qmlTypeId("Tavrimo.Kit", 1, 0, "TaskImageUrls"))
            ->setProvider([this](const QString &name) {
                return QUrl::fromLocalFile(pictures.filePath(name + ".png")).toString();
            });
        pages.registerPage("/", [](const QVariant &, Route &) { return Page{}; });
        assembly.registerRoutes(pages);
        const AppTheme theme = AppThemeBuilder::build(GetParam().dark, large());
        themeAccessor()->setTheme(theme);
        window.setColor(theme.colors.background.page);
        view = testing_support::showNavigatorView(engine, router, window, GetParam().size);
        router.openInitialRoute();
        window.requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    ~MultiCaseViewsTest() override
    {
        view.reset();
        db.count(QStringLiteral("SELECT 1"));
        QCoreApplication::processEvents();
    }

    bool large() const { return GetParam().size.width() >= 800; }

    [[nodiscard]] bool settledOn(const QString &name)
    {
        Navigator &navigator = *router.navigator();
        return testing_support::settleRoutes(window, navigator,
                                             [&] { return navigator.top() && navigator.top()->name() == name; });
    }

    // The results page once it shows the score.
    [[nodiscard]] bool resultsShown()
    {
        return settledOn("/multicases_exam/results") && testing_support::settle(window, [&] { return find("score"); });
    }

    void shoot(const QString &name)
    {
        EXPECT_TRUE(testing_support::settleRoutes(window, *router.navigator())) << name.toStdString();
        testing_support::saveScreenshot(window.grabWindow(), QStringLiteral("case_%1_%2").arg(name, GetParam().name));
    }

    QQuickItem *find(const QString &name) { return testing_support::shownItem(view.get(), name); }

    void openModeChoice()
    {
        pushes.push_back(router.push(QStringLiteral("/multicase_select_mode_dialog"), QVariant::fromValue(theCase)));
        ASSERT_TRUE(settledOn("/multicase_select_mode_dialog"));
    }

    void press(Qt::Key key)
    {
        QTest::keyClick(&window, key);
        ASSERT_TRUE(testing_support::settle(window));
    }

    // Tabs to the control and presses it with the key.
    void pressOn(const QString &name, Qt::Key key = Qt::Key_Return)
    {
        QQuickItem *item = find(name);
        ASSERT_TRUE(item) << name.toStdString();
        ASSERT_TRUE(testing_support::tabTo(window, item)) << name.toStdString();
        press(key);
    }

    QString textOf(const QString &name)
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }

    // The card the exam shows, as its state holder has it.
    int shownIndex()
    {
        const QQuickItem *page = testing_support::shownItemWhere(view.get(), [](const QQuickItem *item) {
            const auto *cubit = item->property("cubit").value<QObject *>();
            return cubit && cubit->inherits("tavrimo::MultiCaseExamCubit");
        });
        return page ? page->property("cubit").value<QObject *>()->property("shownIndex").toInt() : -1;
    }

    // The card the exam shows: on large layouts the only one drawn, on small ones the pager's.
    QQuickItem *shownCard()
    {
        const QQuickItem *pager = find("cardsPager");
        return pager ? pager->property("currentItem").value<QQuickItem *>() : find("questionCard");
    }

    // Opens the exam of a case whose first question has a long result, and answers that question rightly by keys.
    void answerTheFirstOfALongResult()
    {
        theCase.questions[0].result = QStringLiteral("Разбор вопроса 1\n") + QStringList(6, kLong).join(u' ');
        openModeChoice();
        pressOn("solve");
        ASSERT_TRUE(settledOn("/multicases_exam"));
        pressOn("answer_1", Qt::Key_Space);
        pressOn("answerButton");
        ASSERT_TRUE(testing_support::settle(window, [&] { return find("resultBody"); }));
    }

    // Drags with the left button from `from` along `legs`, in moves of about `stepPx` pixels `stepMs` apart, as a hand
    // does; `whileHeld` looks at the window before the button comes up, `restMs` later, where the drag ended.
    void dragAlong(QPoint from, const std::vector<QPoint> &legs, int stepPx, int stepMs,
                   const std::function<void()> &whileHeld = {}, int restMs = 0)
    {
        QTest::mousePress(&window, Qt::LeftButton, {}, from);
        QPoint at = from;
        for (const QPoint leg : legs) {
            const int steps = std::max(1, std::max(std::abs(leg.x()), std::abs(leg.y())) / stepPx);
            const QPoint start = at;
            // On the wall clock as on the events' own.
            for (int step = 1; step <= steps; ++step) {
                QTest::qWait(stepMs);
                at = start + leg * step / steps;
                QTest::mouseMove(&window, at, stepMs);
            }
        }
        if (whileHeld)
            whileHeld();
        QTest::qWait(restMs);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, at, stepMs + restMs);
    }

    QStringList routeNames()
    {
        QStringList names;
        for (const Route *route : router.navigator()->stack())
            names << route->name();
        return names;
    }

    QTemporaryDir pictures;
    testing_support::RepositoryDatabase db;
    testing_support::CountingSyncTrigger trigger;
    VirtualTimerSource wall;
    ProgressClock clock{wall};
    MultiCasesUserProgressRepositoryImpl progress{db.database, trigger, clock};
    MultiCasesFavoritesRepositoryImpl favorites{db.database, trigger, clock};
    multi_cases_testing::FakeCurrentCourse courses;
    multi_cases_testing::ReversingRandomSource random;
    MultiCaseInfo theCase = longCase();

    PageFactoryRegistry pages;
    RouteGenerator routes{pages, appRouteTables()};
    FakeCrashReporter crashReporter;
    engine::Lifecycle lifecycle;
    AppRouter router{routes, pages, crashReporter, lifecycle};
    multi_cases_testing::CaseListServices lists;
    MultiCasesAssembly assembly{{.router = router,
                                 .offerCourseUpdate = multi_cases_testing::offerNothing,
                                 .content = lists.content,
                                 .search = lists.search,
                                 .coursesRepository = lists.courses,
                                 .progress = progress,
                                 .favorites = favorites,
                                 .courses = courses,
                                 .random = random}};
    std::vector<QCoro::Task<QVariant>> pushes;

    QQuickWindow window;
    std::unique_ptr<QQuickItem> view;
};

// Answers are reversed by the random source: the right answer of a single-choice question is the last
// row, "answer_1".
TEST_P(MultiCaseViewsTest, ACaseIsSolvedWithTheKeyboardAlone)
{
    openModeChoice();
    EXPECT_EQ(textOf("bestResult"), "Лучший результат: нет");
    shoot("mode_choice");
    pressOn("solve");
    ASSERT_TRUE(settledOn("/multicases_exam"));
    EXPECT_EQ(routeNames(), (QStringList{"/", "/multicases_exam"}));
    EXPECT_FALSE(find("answerButton")->isEnabled());
    EXPECT_FALSE(find("previousQuestion"));
    shoot("exam_start");

    // Question 1: the right answer.
    pressOn("answer_1", Qt::Key_Space);
    ASSERT_TRUE(find("answerButton")->isEnabled());
    pressOn("answerButton");
    ASSERT_TRUE(testing_support::settle(window, [&] { return find("nextButton") && find("resultCard"); }));
    shoot("exam_answered");

    // Escape in the middle asks; staying keeps the exam.
    press(Qt::Key_Escape);
    ASSERT_TRUE(settledOn("/multicases_exam_leave_dialog"));
    shoot("exam_leave");
    pressOn("stay");
    ASSERT_TRUE(settledOn("/multicases_exam"));

    // The keyboard is on "Далее": it goes on to question 2, a multi-choice one; one right, one wrong.
    pressOn("nextButton");
    ASSERT_TRUE(find("answer_1"));
    pressOn("answer_1", Qt::Key_Space);
    pressOn("answer_4", Qt::Key_Space);
    pressOn("answerButton");
    ASSERT_TRUE(testing_support::settle(window, [&] { return find("nextButton"); }));
    shoot("exam_multi_answered");
    // A second Return on the same place goes on; it never answers question 3.
    press(Qt::Key_Return);
    ASSERT_TRUE(testing_support::settle(window, [&] { return find("answerButton"); }));
    EXPECT_FALSE(find("answerButton")->isEnabled());

    pressOn("answer_1", Qt::Key_Space);
    pressOn("answerButton");
    pressOn("nextButton");
    ASSERT_TRUE(resultsShown());
    EXPECT_EQ(textOf("score"), "2/3");
    EXPECT_EQ(textOf("motivation"),
              QStringLiteral("Возможно эта задача показалась вам сложной?\n\n Добавьте её в избранное"));
    EXPECT_FALSE(find("medalBlock"));
    shoot("results");

    // Back to the answers and on to the results again; "Закрыть" leaves the exam too.
    pressOn("showAnswers");
    ASSERT_TRUE(settledOn("/multicases_exam"));
    pressOn("nextButton");
    ASSERT_TRUE(settledOn("/multicases_exam/results"));
    pressOn("closeExam");
    ASSERT_TRUE(settledOn("/"));
    EXPECT_EQ(testing_support::await(progress.getBestExamResult(theCase.id)), (MultiCaseExamResult{2, 3}));

    openModeChoice();
    EXPECT_TRUE(testing_support::settle(window, [&] { return textOf("bestResult") == "Лучший результат: 2/3"; }));
}

// The condition panel is read to its end by keys: it is a Tab stop before its star and pictures, shows its outline,
// and the arrows, the page keys, Home and End scroll it, from a control inside it too. On small layouts the page
// that holds the condition above the cards reads the same way, to where the cards fill it.
TEST_P(MultiCaseViewsTest, TheConditionIsReadToItsEndByKeys)
{
    openModeChoice();
    pressOn("solve");
    ASSERT_TRUE(settledOn("/multicases_exam"));
    QQuickItem *condition = find(large() ? "conditionScroll" : "pageScroller");
    ASSERT_TRUE(condition);
    const qreal end = condition->property("contentHeight").toReal() - condition->height();
    ASSERT_GT(end, 100) << "the case fits its panel";
    const qreal step = 48;
    const qreal page = condition->height() - step;
    const auto shownFrom = [&] { return condition->property("contentY").toReal(); };

    ASSERT_TRUE(testing_support::tabTo(window, condition));
    EXPECT_EQ(window.activeFocusItem(), condition) << "Tab stopped on a control inside the panel first";
    EXPECT_TRUE(testing_support::showsFocusOutlineClearly(window));
    shoot("exam_condition_focused");
    const struct {
        Qt::Key key;
        qreal expected;
    } presses[] = {
        {Qt::Key_Down, step},     {Qt::Key_PageDown, std::min(end, step + page)},          {Qt::Key_End, end},
        {Qt::Key_Up, end - step}, {Qt::Key_PageUp, std::max<qreal>(0, end - step - page)}, {Qt::Key_Home, 0}};
    for (const auto &p : presses) {
        press(p.key);
        EXPECT_NEAR(shownFrom(), p.expected, 0.5) << "key " << p.key;
    }

    // The star inside the panel passes the keys on to it; the small page's is in the app bar.
    if (!large())
        return;
    ASSERT_TRUE(testing_support::tabTo(window, find("favoriteStar")));
    press(Qt::Key_End);
    EXPECT_NEAR(shownFrom(), end, 0.5);
    shoot("exam_condition_end");
}

// An answered card is read to its end by keys from "Далее", its result included, as the wheel reads it; on small
// layouts too, where each card scrolls by itself.
TEST_P(MultiCaseViewsTest, AnAnsweredCardIsReadToTheEndOfItsResultByKeys)
{
    ASSERT_NO_FATAL_FAILURE(answerTheFirstOfALongResult());
    ASSERT_TRUE(testing_support::focusIsIn(window, find("nextButton")));
    QQuickItem *card = shownCard();
    ASSERT_TRUE(card);
    const qreal end = card->property("contentHeight").toReal() - card->height();
    ASSERT_GT(end, 100) << "the answered card fits its place";
    const qreal step = 48;
    const qreal page = card->height() - step;
    const auto shownFrom = [&] { return card->property("contentY").toReal(); };
    const struct {
        Qt::Key key;
        qreal expected;
    } presses[] = {
        {Qt::Key_Home, 0},  {Qt::Key_Down, step},     {Qt::Key_PageDown, std::min(end, step + page)},
        {Qt::Key_End, end}, {Qt::Key_Up, end - step}, {Qt::Key_PageUp, std::max<qreal>(0, end - step - page)}};
    for (const auto &p : presses) {
        press(p.key);
        EXPECT_NEAR(shownFrom(), p.expected, 0.5) << "key " << p.key;
        EXPECT_TRUE(testing_support::focusIsIn(window, find("nextButton"))) << "key " << p.key;
    }

    // At its end the card shows the result's last line.
    press(Qt::Key_End);
    QQuickItem *body = find("resultBody");
    const QRectF shown = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
    const QRectF result = body->mapRectToScene(QRectF(0, 0, body->width(), body->height()));
    EXPECT_LE(result.bottom(), shown.bottom());
    shoot("exam_result_end");
}

// A double click on "Ответить" only answers: its second click lands on "Далее", which has taken the place under the
// pointer, and must neither go on (the marks and the result would never be seen) nor, on the last question, open the
// results at once.
TEST_P(MultiCaseViewsTest, TheMouseAnswersOnceAndLeavingWithoutAnswersAsksNothing)
{
    openModeChoice();
    ASSERT_TRUE(testing_support::clickCentre(window, find("solve")));
    ASSERT_TRUE(settledOn("/multicases_exam"));
    const auto answeredCount = [&] {
        const TaskExamState state = assembly.taskExamRepository().getCurrentState();
        if (const auto *done = std::get_if<TaskExamCompletedState>(&state))
            return int(done->answered.size());
        const auto *exam = std::get_if<TaskExamInProgressState>(&state);
        return exam ? int(exam->answered.size()) : -1;
    };
    ASSERT_TRUE(testing_support::clickCentre(window, find("answer_1")));
    ASSERT_TRUE(testing_support::doubleClickCentre(window, find("answerButton")));
    ASSERT_TRUE(testing_support::settle(window));
    EXPECT_EQ(answeredCount(), 1);
    EXPECT_EQ(shownIndex(), 0) << "the second click went on to the next question";
    EXPECT_TRUE(find("resultCard"));

    // The star follows the stored favourites.
    ASSERT_TRUE(testing_support::clickCentre(window, find("favoriteStar")));
    EXPECT_TRUE(testing_support::settle(window, [&] { return find("favoriteStar")->property("isFavorite").toBool(); }));

    // On to the last question: a double click there answers it and leaves the results closed.
    for (int index = 1; index < 3; ++index) {
        ASSERT_TRUE(testing_support::clickCentre(window, find("nextButton")));
        ASSERT_TRUE(testing_support::settle(window, [&] { return shownIndex() == index; }));
        ASSERT_TRUE(testing_support::clickCentre(window, find("answer_1")));
        ASSERT_TRUE(testing_support::doubleClickCentre(window, find("answerButton")));
        ASSERT_TRUE(testing_support::settle(window));
        EXPECT_EQ(shownIndex(), index);
    }
    EXPECT_EQ(answeredCount(), 3);
    EXPECT_EQ(router.navigator()->top()->name(), "/multicases_exam") << "the results opened at once";
    ASSERT_TRUE(testing_support::clickCentre(window, find("nextButton")));
    ASSERT_TRUE(resultsShown());

    // A fresh exam has nothing to lose: Escape leaves at once.
    pressOn("closeExam");
    ASSERT_TRUE(settledOn("/"));
    openModeChoice();
    pressOn("solve");
    ASSERT_TRUE(settledOn("/multicases_exam"));
    press(Qt::Key_Escape);
    ASSERT_TRUE(settledOn("/"));
}

TEST_P(MultiCaseViewsTest, TheViewScreenShowsTheConditionAndOpensExplanations)
{
    openModeChoice();
    pressOn("learn");
    ASSERT_TRUE(settledOn("/multicases_learn"));
    EXPECT_FALSE(find("explanationLink"));
    shoot("learn");
    pressOn("questionHeader", Qt::Key_Space);
    ASSERT_TRUE(testing_support::settle(window, [&] { return find("explanationLink"); }));
    shoot("learn_open");
    pressOn("explanationLink");
    ASSERT_TRUE(settledOn("/multicases_question_explanation"));
    EXPECT_LE(find("explanationScroller")->height(), 400);
    shoot("explanation");
    press(Qt::Key_Escape);
    ASSERT_TRUE(settledOn("/multicases_learn"));
    EXPECT_EQ(testing_support::await(progress.getBestExamResult(theCase.id)), std::nullopt);
}

// Content texts read as written, lab norms with "<" and ">" among sub- and superscripts: every text of the view
// screen and of the explanation draws its figures, none shows a tag, and a text on two lines stays on two lines.
// Opened with the mouse.
TEST_P(MultiCaseViewsTest, TheViewScreenDrawsContentTextsAsWritten)
{
    MultiCaseQuestion &first = theCase.questions.front();
    first.question = QStringLiteral("Пациент с SpO<sub>2</sub> < 90 %, PaCO<sub>2</sub> 48 (< 45) и K<sup>+</sup> "
                                    "5,1 ммоль/л (норма < 5,0). Какова тактика врача?");
    first.result = QStringLiteral("Итог: PaCO<sub>2</sub> > 45\nЦель SpO<sub>2</sub> 88–92 %.\nO<sub>2</sub> маской.");
    first.correctAnswers.front().explanation =
        QStringLiteral("Цель SpO<sub>2</sub> 88–92 %\nпри PaCO<sub>2</sub> > 45 мм рт. ст.");
    theCase.description.additionalConditions.push_back(
        {QStringLiteral("Калий K<sup>+</sup> (норма < 5,0)"),
         QStringLiteral("норма < 0,014, K<sup>+</sup> 5,1 ммоль/л\nтропонин повышен")});
    first.correctAnswers.front().answer = kOxygenAnswer;
    first.incorrectAnswers.front() = QStringLiteral("Калий K<sup>+</sup> < 5,0, ЧСС < 60: наблюдение");
    const auto noTagShown = [&] {
        const QStringList shown = testing_support::shownTexts(view.get());
        const QStringList tags = shown.filter(QRegularExpression(QStringLiteral("</?su[bp]>")));
        return ::testing::AssertionResult(tags.isEmpty()) << tags.join(u'|').toStdString();
    };

    openModeChoice();
    ASSERT_TRUE(testing_support::clickCentre(window, find("learn")));
    ASSERT_TRUE(settledOn("/multicases_learn"));
    QQuickItem *firstHeader = testing_support::shownItemWhere(view.get(), [](const QQuickItem *item) {
        return item->objectName() == u"questionHeader" && item->property("title").toString().startsWith(u"1. ");
    });
    ASSERT_TRUE(testing_support::clickCentre(window, firstHeader));
    ASSERT_TRUE(testing_support::settle(window, [&] { return find("explanationLink"); }));
    const QStringList shown = testing_support::shownTexts(view.get());
    EXPECT_TRUE(shown.contains(QStringLiteral("1. Пациент с SpO2 < 90 %, PaCO2 48 (< 45) и K+ 5,1 ммоль/л (норма "
                                              "< 5,0). Какова тактика врача?")))
        << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Итог: PaCO2 > 45")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Цель SpO2 88–92 %.\nO2 маской.")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Калий K+ (норма < 5,0)")));
    EXPECT_TRUE(shown.contains(QStringLiteral("норма < 0,014, K+ 5,1 ммоль/л\nтропонин повышен")));
    EXPECT_TRUE(shown.contains(QStringLiteral("• Калий K+ < 5,0, ЧСС < 60: наблюдение")));
    EXPECT_TRUE(noTagShown());
    // The right answer keeps its second line, and "обоснование" follows its last word.
    QQuickItem *rightAnswer = find("rightAnswer");
    ASSERT_TRUE(rightAnswer);
    const auto wordItem = [&](const QString &word) {
        return testing_support::shownItemWhere(rightAnswer, [&](const QQuickItem *item) {
            return item->inherits("QQuickText") && testing_support::shownText(item) == word;
        });
    };
    const QQuickItem *secondLine = wordItem(QStringLiteral("при "));
    const QQuickItem *lastWord = wordItem(QStringLiteral("ст. "));
    const QQuickItem *link = testing_support::shownItemWhere(
        find("explanationLink"), [](const QQuickItem *item) { return item->inherits("QQuickText"); });
    ASSERT_TRUE(secondLine && lastWord && link);
    EXPECT_EQ(secondLine->mapToItem(rightAnswer, QPointF()).x(), 0);
    EXPECT_NEAR(link->mapToScene(QPointF(0, link->baselineOffset())).y(),
                lastWord->mapToScene(QPointF(0, lastWord->baselineOffset())).y(), 0.5);
    EXPECT_TRUE(
        testing_support::laidOutText(rightAnswer).endsWith(QStringLiteral("\nпри PaCO2 > 45 мм рт. ст. обоснование")))
        << testing_support::laidOutText(rightAnswer).toStdString();
    shoot("learn_content_texts");

    ASSERT_TRUE(testing_support::clickCentre(window, find("explanationLink")));
    ASSERT_TRUE(settledOn("/multicases_question_explanation"));
    EXPECT_TRUE(testing_support::shownTexts(find("explanationText"))
                    .contains(QStringLiteral("Цель SpO2 88–92 %\nпри PaCO2 > 45 мм рт. ст.")));
    EXPECT_TRUE(noTagShown());
    shoot("explanation_content_texts");
    ASSERT_TRUE(testing_support::clickCentre(window, find("close")));
    ASSERT_TRUE(settledOn("/multicases_learn"));
}

// The exam's answers draw their figures and keep their lines; chosen with the mouse and with the keys, and named
// for assistive tools without their markup.
TEST_P(MultiCaseViewsTest, TheExamDrawsItsAnswersAsWritten)
{
    MultiCaseQuestion &first = theCase.questions.front();
    first.correctAnswers.front().answer = kOxygenAnswer;
    first.incorrectAnswers = {QStringLiteral("Калий K<sup>+</sup> < 5,0, ЧСС < 60: наблюдение"),
                              QStringLiteral("Na<sup>+</sup> 130 ммоль/л: инфузия NaCl 0,9 %")};
    const QString drawnRight =
        QStringLiteral("Кислород маской до SpO2 88–92 % (а не > 95 %)\nпри PaCO2 > 45 мм рт. ст.");
    openModeChoice();
    ASSERT_TRUE(testing_support::clickCentre(window, find("solve")));
    ASSERT_TRUE(settledOn("/multicases_exam"));
    const QStringList shown = testing_support::shownTexts(view.get());
    EXPECT_TRUE(shown.contains(drawnRight)) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Калий K+ < 5,0, ЧСС < 60: наблюдение")));
    EXPECT_TRUE(shown.filter(QRegularExpression(QStringLiteral("</?su[bp]>"))).isEmpty());
    EXPECT_TRUE(testing_support::shownItemBy(view.get(), drawnRight));

    ASSERT_TRUE(testing_support::clickCentre(window, find("answer_2")));
    ASSERT_TRUE(testing_support::settle(window));
    EXPECT_TRUE(find("answer_2")->property("isSelected").toBool());
    pressOn("answer_1", Qt::Key_Space);
    EXPECT_TRUE(find("answer_1")->property("isSelected").toBool());
    EXPECT_FALSE(find("answer_2")->property("isSelected").toBool());
    shoot("exam_content_texts");
    ASSERT_TRUE(testing_support::clickCentre(window, find("answerButton")));
    ASSERT_TRUE(testing_support::settle(window, [&] { return find("nextButton"); }));
    QQuickItem *answered = testing_support::shownItem(shownCard(), QStringLiteral("answer_1"));
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->property("answerState").toString(), "success");
    shoot("exam_content_texts_answered");
}

// The explanation's text is on screen, short or long enough to scroll: laid out across the dialog, drawn, and
// inside the window. A link pressed with the mouse opens it.
TEST_P(MultiCaseViewsTest, TheExplanationShowsItsTextShortOrLong)
{
    const QString longExplanation = kLong + QStringLiteral("\n\n") + kLong + QStringLiteral("\n\n") + kLong;
    for (const auto &[name, explanation] :
         {std::pair{"short", QStringLiteral("Потому что так")}, std::pair{"long", longExplanation}}) {
        SCOPED_TRACE(name);
        theCase.questions.back().correctAnswers.front().explanation = explanation;
        openModeChoice();
        pressOn("learn");
        ASSERT_TRUE(settledOn("/multicases_learn"));
        pressOn("questionHeader", Qt::Key_Space);
        ASSERT_TRUE(testing_support::settle(window, [&] { return find("explanationLink"); }));
        // The link follows the answer's last word on its baseline.
        const auto baselineOf = [](const QQuickItem *text) {
            return text->mapToScene(QPointF(0, text->baselineOffset())).y();
        };
        const auto isText = [](const QQuickItem *item) { return item->inherits("QQuickText"); };
        const QQuickItem *lastWord = testing_support::shownItemWhere(view.get(), [&](const QQuickItem *item) {
            return isText(item) && testing_support::shownText(item).endsWith(QStringLiteral("ЭКГ "));
        });
        const QQuickItem *linkText = testing_support::shownItemWhere(find("explanationLink"), isText);
        ASSERT_TRUE(lastWord && linkText);
        EXPECT_NEAR(baselineOf(linkText), baselineOf(lastWord), 0.5);
        ASSERT_TRUE(testing_support::clickCentre(window, find("explanationLink")));
        ASSERT_TRUE(settledOn("/multicases_question_explanation"));

        QQuickItem *text = find("explanationText");
        QQuickItem *scroller = find("explanationScroller");
        ASSERT_TRUE(text && scroller);
        EXPECT_EQ(text->property("content").toString(), explanation);
        EXPECT_GT(testing_support::drawnOpacity(text), 0);
        EXPECT_GT(text->width(), 200);
        EXPECT_EQ(scroller->width(), text->width());
        EXPECT_GT(text->property("contentWidth").toReal(), 100);
        EXPECT_GT(scroller->height(), 0);
        EXPECT_LE(scroller->height(), 400);
        const QRectF shown = scroller->mapRectToScene(QRectF(0, 0, scroller->width(), scroller->height()));
        EXPECT_TRUE(QRectF(QPointF(), window.size()).contains(shown));
        // The long text scrolls within the dialog; the short one is shown whole.
        EXPECT_EQ(text->height() > scroller->height(), explanation == longExplanation);
        shoot(QStringLiteral("explanation_") + QString::fromLatin1(name));
        press(Qt::Key_Escape);
        ASSERT_TRUE(settledOn("/multicases_learn"));
        press(Qt::Key_Escape);
        ASSERT_TRUE(settledOn("/"));
    }
}

// In the small layout the page brings the progress line to the top when another card is shown, never when an
// answer is tapped.
TEST_P(MultiCaseViewsTest, TheSmallExamPageMovesOnlyBetweenCards)
{
    if (large())
        GTEST_SKIP() << "the large exam does not scroll as one page";
    openModeChoice();
    pressOn("solve");
    ASSERT_TRUE(settledOn("/multicases_exam"));
    QQuickItem *page = find("pageScroller");
    ASSERT_TRUE(page);
    const auto contentY = [page] { return page->property("contentY").toReal(); };
    const auto progressTop = [&] { return find("examProgress")->mapToItem(page, QPointF()).y(); };

    // Each press is made where the wheel left the page: only the tap itself may not move it.
    const auto wheelTo = [&](const char *name) {
        EXPECT_TRUE(testing_support::wheelIntoView(window, find(name))) << name;
        EXPECT_TRUE(testing_support::settle(window));
        return contentY();
    };
    wheelTo("answer_1");
    ASSERT_GE(std::abs(progressTop()), 1) << "the wheel stopped where the page would move to anyway";
    for (const char *answer : {"answer_2", "answer_3", "answer_1"}) {
        const qreal before = wheelTo(answer);
        ASSERT_TRUE(testing_support::clickCentre(window, find(answer)));
        ASSERT_TRUE(testing_support::settle(window));
        EXPECT_EQ(contentY(), before) << answer;
    }
    const qreal beforeAnswer = wheelTo("answerButton");
    ASSERT_TRUE(testing_support::clickCentre(window, find("answerButton")));
    ASSERT_TRUE(testing_support::settle(window, [&] { return find("nextButton"); }));
    EXPECT_EQ(contentY(), beforeAnswer);

    ASSERT_TRUE(testing_support::clickCentre(window, find("nextButton")));
    ASSERT_TRUE(testing_support::settle(window, [&] { return std::abs(progressTop()) < 1; }));
}

// The small exam's cards lie side by side. A sideways drag or flick turns one card at a time, and the exam shows
// the card turned to; an up or down drag on a card moves the page first where it can, then the card until the
// button comes up, and a card let go of more than a quarter of the page below its place leaves the page to the
// condition. The wheel shares the same way, and the keys turn the cards too.
TEST_P(MultiCaseViewsTest, TheSmallExamTurnsCardByCardAndSharesDragsWithThePage)
{
    if (large())
        GTEST_SKIP() << "the large exam shows one card beside the condition";
    // Two questions answered by keys: three cards, the second shown.
    ASSERT_NO_FATAL_FAILURE(answerTheFirstOfALongResult());
    pressOn("nextButton");
    pressOn("answer_1", Qt::Key_Space);
    pressOn("answerButton");
    ASSERT_TRUE(testing_support::settle(window, [&] { return shownIndex() == 1 && find("nextButton"); }));

    QQuickItem *page = find("pageScroller");
    QQuickItem *pager = find("cardsPager");
    ASSERT_TRUE(page && pager);
    const auto contentY = [](const QQuickItem *scroll) { return scroll->property("contentY").toReal(); };
    const auto restsOn = [&](int index) {
        return std::abs(pager->property("contentX").toReal() - index * pager->width()) < 0.5;
    };
    const qreal pageEnd = page->property("contentHeight").toReal() - page->height();
    ASSERT_NEAR(contentY(page), pageEnd, 0.5) << "the keys left the cards out of sight";
    const QPoint middle = pager->mapToScene(QPointF(pager->width() / 2, pager->height() / 2)).toPoint();
    shoot("exam_cards");

    const int width = int(pager->width());
    const struct {
        const char *name;
        int by;
        bool flick;
        int card;
    } swipes[] = {
        {"a nudge springs back", -20, false, 1},
        {"a drag held a third of the way goes on", -width / 3, false, 2},
        {"a quick long flick turns one card only", width * 9 / 10, true, 1},
        {"a quick short flick turns too", width / 5, true, 0},
    };
    for (const auto &swipe : swipes) {
        SCOPED_TRACE(swipe.name);
        // From the side the drag leaves.
        const QPoint from(swipe.by < 0 ? width - 16 : 16, middle.y());
        dragAlong(from, {QPoint(swipe.by, 0)}, 20, swipe.flick ? 8 : 24, {}, swipe.flick ? 0 : 150);
        ASSERT_TRUE(testing_support::settle(window));
        EXPECT_EQ(shownIndex(), swipe.card);
        EXPECT_TRUE(restsOn(swipe.card)) << "between two cards";
        EXPECT_NEAR(contentY(page), pageEnd, 0.5) << "a sideways drag moved the page";
    }

    // On the first card, long with its result: drags in moves of 25 px from the middle of the cards.
    ASSERT_GT(shownCard()->property("contentHeight").toReal(), shownCard()->height() + 400)
        << "the card fits its place";
    const qreal quarter = page->height() / 4;
    ASSERT_TRUE(quarter > 100 && quarter < 250) << quarter;
    const qreal cardsGone = std::min(pageEnd, page->height());
    const struct {
        const char *name;
        // Where the page starts, above its end, and the card.
        qreal pageAbove;
        qreal cardFrom;
        std::vector<QPoint> legs;
        // Before the button comes up; and after.
        qreal pageAboveHeld;
        qreal cardHeld;
        qreal pageAboveAfter;
        // Let go while moving: the card goes on by itself.
        bool thrown;
    } drags[] = {
        {"down at the card's top brings the page back, and it stays short of a quarter",
         0,
         0,
         {{0, 100}},
         100,
         0,
         100,
         false},
        {"down past a quarter lets the cards leave", 0, 0, {{0, 250}}, 250, 0, cardsGone, false},
        {"down in a scrolled card scrolls it, and its top stops the drag", 0, 200, {{0, 300}}, 0, 0, 0, false},
        {"up with the page short of its end takes the page there first, then the card",
         100,
         0,
         {{0, -300}},
         0,
         200,
         0,
         false},
        {"back down in the same drag leaves the page where it is", 0, 0, {{0, -150}, {0, 300}}, 0, 0, 0, false},
        {"a quick flick up throws the card on", 0, 0, {{0, -100}}, 0, 100, 0, true},
    };
    for (const auto &drag : drags) {
        SCOPED_TRACE(drag.name);
        page->setProperty("contentY", pageEnd - drag.pageAbove);
        shownCard()->setProperty("contentY", drag.cardFrom);
        ASSERT_TRUE(testing_support::settle(window));
        qreal pageHeld = -1;
        qreal cardHeld = -1;
        dragAlong(
            middle, drag.legs, 25, drag.thrown ? 8 : 16,
            [&] {
                pageHeld = contentY(page);
                cardHeld = contentY(shownCard());
            },
            drag.thrown ? 0 : 150);
        EXPECT_NEAR(pageEnd - pageHeld, drag.pageAboveHeld, 0.5);
        EXPECT_NEAR(cardHeld, drag.cardHeld, 0.5);
        ASSERT_TRUE(testing_support::settle(window));
        EXPECT_NEAR(pageEnd - contentY(page), drag.pageAboveAfter, 0.5);
        if (drag.thrown)
            EXPECT_GT(contentY(shownCard()), drag.cardHeld + 50);
        else
            EXPECT_NEAR(contentY(shownCard()), drag.cardHeld, 0.5);
        EXPECT_EQ(shownIndex(), 0) << "the drag pressed what it started on";
    }
    shoot("exam_cards_left");

    // A drag that starts on "Далее" scrolls the card and presses nothing.
    QPoint onNext;
    ASSERT_TRUE(testing_support::pointAtCentre(window, testing_support::shownItem(shownCard(), "nextButton"), onNext));
    const qreal cardBefore = contentY(shownCard());
    dragAlong(onNext, {{0, -100}}, 25, 16, {}, 150);
    ASSERT_TRUE(testing_support::settle(window));
    EXPECT_EQ(shownIndex(), 0) << "the drag went on to the next card";
    EXPECT_NEAR(contentY(shownCard()), cardBefore + 100, 0.5);

    // A notch of the wheel over the card moves 60 px: towards the card's end the page goes first, back up the card.
    page->setProperty("contentY", pageEnd - 100);
    shownCard()->setProperty("contentY", 0);
    const struct {
        const char *name;
        bool up;
        qreal pageAbove;
        qreal card;
    } notches[] = {
        {"down: the page", false, 40, 0},
        {"down: the rest of the page, then the card", false, 0, 20},
        {"up: the card, then the page", true, 40, 0},
    };
    for (const auto &notch : notches) {
        SCOPED_TRACE(notch.name);
        ASSERT_TRUE(testing_support::turnWheel(window, shownCard(), notch.up));
        EXPECT_NEAR(pageEnd - contentY(page), notch.pageAbove, 0.5);
        EXPECT_NEAR(contentY(shownCard()), notch.card, 0.5);
    }

    // By keys: Left and Right turn the cards from inside one; "Далее" and the back arrow hand the keyboard to the card
    // they show, on the control that goes on.
    ASSERT_TRUE(testing_support::tabTo(window, shownCard()));
    // The named control that has the keyboard.
    const auto focusedControl = [&] {
        for (const QQuickItem *item = window.activeFocusItem(); item; item = item->parentItem()) {
            if (!item->objectName().isEmpty())
                return item->objectName();
        }
        return QString();
    };
    const struct {
        const char *name;
        Qt::Key key;
        const char *pressedOn;
        int card;
        const char *focusOn;
    } keys[] = {
        {"Right", Qt::Key_Right, nullptr, 1, nullptr},
        {"Left", Qt::Key_Left, nullptr, 0, nullptr},
        {"Далее", Qt::Key_Return, "nextButton", 1, "nextButton"},
        {"back arrow", Qt::Key_Space, "previousQuestion", 0, "nextButton"},
        {"Далее again", Qt::Key_Return, "nextButton", 1, "nextButton"},
        {"Далее to the question to answer", Qt::Key_Return, "nextButton", 2, "answer_"},
    };
    for (const auto &k : keys) {
        SCOPED_TRACE(k.name);
        if (k.pressedOn) {
            QQuickItem *control = testing_support::shownItem(shownCard(), QString::fromLatin1(k.pressedOn));
            ASSERT_TRUE(control && testing_support::tabTo(window, control));
        }
        press(k.key);
        // The pager slides on by itself.
        ASSERT_TRUE(testing_support::settle(window, [&] { return shownIndex() == k.card && restsOn(k.card); }));
        EXPECT_TRUE(testing_support::focusIsIn(window, shownCard())) << "the keyboard stayed behind";
        if (k.focusOn)
            EXPECT_TRUE(focusedControl().startsWith(QString::fromLatin1(k.focusOn))) << focusedControl().toStdString();
        EXPECT_NEAR(contentY(page), pageEnd, 0.5);
    }
    shoot("exam_cards_keys");
}

// The small exam's pager keeps the card beside the one in view made, but only the card in view takes input: Tab
// round the page never stops on the card beside it.
TEST_P(MultiCaseViewsTest, TabNeverStopsOnASmallExamCardOutOfView)
{
    if (large())
        GTEST_SKIP() << "the large exam shows one card beside the condition";
    ASSERT_NO_FATAL_FAILURE(answerTheFirstOfALongResult());
    pressOn("nextButton");
    ASSERT_TRUE(testing_support::settle(window, [&] { return shownIndex() == 1 && find("answerButton"); }));
    const QQuickItem *shown = shownCard();
    ASSERT_EQ(find("cardsPager")->property("count").toInt(), 2);

    const auto cardOfFocus = [&]() -> const QQuickItem * {
        for (const QQuickItem *item = window.activeFocusItem(); item; item = item->parentItem()) {
            if (item->objectName() == QStringLiteral("questionCard"))
                return item;
        }
        return nullptr;
    };
    int stopsOnShown = 0;
    for (int stop = 1; stop <= 40; ++stop) {
        QTest::keyClick(&window, Qt::Key_Tab);
        ASSERT_TRUE(testing_support::settle(window));
        const QQuickItem *card = cardOfFocus();
        ASSERT_TRUE(!card || card == shown) << "stop " << stop << " is on a card out of view";
        stopsOnShown += card == shown;
    }
    EXPECT_GT(stopsOnShown, 0) << "Tab never reached the card in view";
    EXPECT_EQ(shownIndex(), 1);
}

// At every size the results show the whole medal text and both buttons without scrolling.
TEST_P(MultiCaseViewsTest, TheResultsFitTheWindowWithEveryMedal)
{
    const struct {
        const char *name;
        int wrong;
        const char *medal;
    } cases[] = {// The longest medal name, and the tallest message: the favourite prompt with its star.
                 {"silver", 2, "Ваша награда: Серебро"},
                 {"no_medal", 6, nullptr}};
    theCase = multi_cases_testing::clinicalCase(12);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        openModeChoice();
        pressOn("solve");
        ASSERT_TRUE(settledOn("/multicases_exam"));
        for (int question = 1; question <= 12; ++question) {
            pressOn(question <= c.wrong ? "answer_2" : "answer_1", Qt::Key_Space);
            pressOn("answerButton");
            pressOn("nextButton");
        }
        ASSERT_TRUE(resultsShown());
        if (c.medal)
            EXPECT_EQ(textOf("medalText"), QString::fromUtf8(c.medal));
        EXPECT_EQ(testing_support::cutTexts(find("resultsColumn")).toStdString(), "");
        for (const char *button : {"showAnswers", "closeExam"}) {
            QQuickItem *item = find(button);
            ASSERT_TRUE(item) << button;
            const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            EXPECT_TRUE(QRectF(QPointF(), window.size()).contains(shown)) << button;
            // The focus outline stands out from the blue page.
            ASSERT_TRUE(testing_support::tabTo(window, item)) << button;
            EXPECT_TRUE(testing_support::showsFocusOutlineClearly(window)) << button;
        }
        shoot(QStringLiteral("results_") + QString::fromLatin1(c.name));
        ASSERT_TRUE(testing_support::clickCentre(window, find("closeExam")));
        ASSERT_TRUE(settledOn("/"));
    }
}

TEST_P(MultiCaseViewsTest, ResultsWithAMedalAndACaseWithoutQuestions)
{
    theCase = multi_cases_testing::clinicalCase(12);
    openModeChoice();
    pressOn("solve");
    ASSERT_TRUE(settledOn("/multicases_exam"));
    for (int question = 1; question <= 12; ++question) {
        pressOn("answer_1", Qt::Key_Space);
        pressOn("answerButton");
        pressOn("nextButton");
    }
    ASSERT_TRUE(resultsShown());
    EXPECT_EQ(textOf("score"), "12/12");
    EXPECT_EQ(textOf("medalText"), "Ваша награда: Золото");
    EXPECT_EQ(textOf("motivation"), "Отлично! Вы прекрасно справились с этой задачей");
    shoot("results_gold");
    EXPECT_TRUE(testing_support::settle(
        window, [&] { return testing_support::latest(progress.getMedal(theCase.id)) == MultiCaseMedal::gold; }));

    pressOn("closeExam");
    ASSERT_TRUE(settledOn("/"));
    theCase.questions.clear();
    openModeChoice();
    EXPECT_FALSE(find("solve")->isEnabled());
}

TEST_P(MultiCaseViewsTest, AWrongArgumentFallsBackToTheStartRoute)
{
    pushes.push_back(router.push(QStringLiteral("/multicases_exam/results"), QVariant::fromValue(theCase)));
    ASSERT_TRUE(settledOn("/"));
    EXPECT_EQ(routeNames(), (QStringList{"/", "/"}));
}

INSTANTIATE_TEST_SUITE_P(Layouts, MultiCaseViewsTest, ::testing::ValuesIn(kLayouts), testing_support::byName);

} // namespace
