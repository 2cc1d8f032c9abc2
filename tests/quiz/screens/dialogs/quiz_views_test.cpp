/*
 * Opens the quiz dialogs and sheets through QuizRouterImpl, works them by keyboard and mouse, and
 * checks their texts, their fields and the value they return. The constructor leaves the routes
 * "/" and "/quiz" on the navigator, so it holds two routes at rest and three while a dialog is up,
 * and the waits count on these numbers. A test calls a router method and keeps the returned task,
 * waits for the dialog with shoot or settledAt(3), sends its input, and then awaits the task for
 * the answer. Counts on the sheets come from the fake repositories, which are filled before a
 * sheet is opened.
 */
#include "fake_content.h"
#include "fake_progress.h"

#include "app/routing/app_router.h"
#include "app/routing/page_factory_registry.h"
#include "app/routing/route_generator.h"
#include "app/startup/app_route_tables.h"
#include "components/kit/tinted_icon_provider.h"
#include "components/theme/app_theme.h"
#include "components/theme/bundled_fonts.h"
#include "components/theme/theme_accessor.h"
#include "engine/lifecycle.h"
#include "quiz/domain/ports/streak_quiz_router.h"
#include "quiz/router/quiz_router_impl.h"
#include "quiz/screens/dialogs/quiz_pages.h"
#include "support/await.h"
#include "support/fake_crash_reporter.h"
#include "support/navigator_view.h"
#include "support/screenshot.h"
#include "support/settle.h"
#include "support/view_probes.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// The declaration has to stay at global scope: inside the namespace below it would name a
// different function, which nothing defines.
void qml_register_types_Tavrimo_Kit();

namespace quiz_navigation_testing {
namespace {

using namespace tavrimo;
using testing_support::await;

// Fills the streak port that QuizRouterImpl asks for. Both tasks finish without showing anything,
// so no streak dialog can add a route to the counts the tests wait for.
class NoStreak final : public StreakQuizRouter {
public:
    QCoro::Task<> showStreakQuizResult() override { co_return; }
    QCoro::Task<bool> askForStreakCorrectionWork() override { co_return false; }
};

// The quiz dialogs and sheets as the application shows them: registered pages over the real route table,
// drawn by the navigator view in an 800 x 600 window over a quiz page.
class QuizViewsTest : public ::testing::TestWithParam<bool> {
protected:
    static void SetUpTestSuite()
    {
        // Runs once, before the first fixture is built: the constructor looks up ThemeAccessor by
        // its registered name, and texts should be laid out in the bundled fonts from the start.
        qml_register_types_Tavrimo_Kit();
        loadBundledFonts();
    }

    QuizViewsTest()
    {
        courseUserData.current.add(course);
        // Pages are registered before the first route is opened below. The factories get the fake
        // repositories themselves, so a test can fill these later, before it opens a sheet.
        for (const QuizPageFactory &page :
             quizPages(*router.navigator(), {courseUserData, questions, favorites, mistakes}))
            pages.registerPage(page.name, page.build);
        // Both base routes show the same blank page, which leaves the dialog as the only content
        // worth checking.
        for (const char *name : {"/", "/quiz"})
            pages.registerPage(QString::fromLatin1(name), [](const QVariant &, Route &) {
                return Page{QUrl::fromLocalFile(QStringLiteral(QUIZ_DIALOGS_TEST_VIEWS "/BlankPage.qml")), {}};
            });
        engine.addImportPath(QStringLiteral("qrc:/"));
        // The engine takes ownership of the provider, so it is not deleted here.
        engine.addImageProvider(QLatin1String(TintedIconProvider::providerId), new TintedIconProvider);
        // Asking the engine for the singleton gives the same object the QML pages use. The theme
        // is set before the view is shown, so the first frame already has the right colours.
        auto *theme = engine.singletonInstance<ThemeAccessor *>(qmlTypeId("Tavrimo.Kit", 1, 0, "ThemeAccessor"));
        theme->setTheme(AppThemeBuilder::build(dark(), false));
        view = testing_support::showNavigatorView(engine, router, window, QSize(800, 600));
        // This order makes the stack "/" and then "/quiz", the two routes the tests expect to find
        // again after a dialog closes.
        router.openInitialRoute();
        router.push(QStringLiteral("/quiz"));
    }

    bool dark() const { return GetParam(); }

    // Waits until the navigator holds `count` routes, those that left are gone and nothing moves.
    [[nodiscard]] bool settledAt(std::size_t count)
    {
        return testing_support::settleRoutes(window, *router.navigator(),
                                             [&] { return router.navigator()->stack().size() == count; });
    }

    // Waits for the dialog over the quiz page to settle and keeps a picture of it.
    void shoot(const QString &name)
    {
        // Three routes are "/", "/quiz" and the dialog. A failed wait is reported, but the picture
        // is still taken; its name comes out as "quiz_confirm_exit_dark".
        EXPECT_TRUE(settledAt(3)) << name.toStdString();
        testing_support::saveScreenshot(
            window.grabWindow(),
            QStringLiteral("quiz_%1_%2").arg(name, QString::fromLatin1(dark() ? "dark" : "light")));
    }

    QStringList routeNames() const
    {
        QStringList out;
        // The cast is needed because navigator() cannot be called on a const router; the stack is
        // only read here.
        for (const Route *route : const_cast<AppRouter &>(router).navigator()->stack())
            out << route->name();
        return out;
    }

    // Visible texts of the top route, in drawing order.
    static void collectTexts(QQuickItem *item, QStringList &out)
    {
        if (!item->isVisible())
            return;
        const QString text = item->property("text").toString();
        // Empty texts are left out, so the expected lists name only what a user can read.
        if (item->inherits("QQuickText") && !text.isEmpty())
            out << text;
        for (QQuickItem *child : item->childItems())
            collectTexts(child, out);
    }

    QStringList topTexts()
    {
        QQuickItem *routes = view.get();
        QList<QQuickItem *> hosts;
        findHosts(routes, hosts);
        QStringList out;
        // Hosts are gathered in drawing order, so the last visible one is the route on top, and
        // texts of the page under the dialog stay out of the result. Without a host the list is
        // empty.
        if (!hosts.isEmpty())
            collectTexts(hosts.last(), out);
        return out;
    }

    static void findHosts(QQuickItem *item, QList<QQuickItem *> &hosts)
    {
        if (item->property("isRouteHost").toBool() && item->isVisible())
            hosts << item;
        for (QQuickItem *child : item->childItems())
            findHosts(child, hosts);
    }

    void type(const char *keys)
    {
        // Characters go to the window one by one, so whichever field has the focus takes each of
        // them; the focus may move on halfway through, as it does in the time fields.
        for (; *keys; ++keys)
            QTest::keyClick(&window, *keys);
        // Lets queued changes run before the caller reads a field.
        QCoreApplication::processEvents();
    }

    void press(Qt::Key key, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(&window, key);
        QCoreApplication::processEvents();
    }

    QSet<QuestionId> ids(int from, int to) const
    {
        QSet<QuestionId> out;
        // Both ends are included: ids(1, 41) gives 41 ids, and `from` above `to` gives an empty
        // set.
        for (int id = from; id <= to; ++id)
            out.insert(QuestionId{id, course});
        return out;
    }

    void click(QQuickItem *item)
    {
        // A missing item fails the test here instead of being dereferenced on the next line.
        ASSERT_TRUE(item);
        QTest::mouseClick(&window, Qt::LeftButton, {},
                          item->mapToScene({item->width() / 2, item->height() / 2}).toPoint());
        QCoreApplication::processEvents();
    }

    // The order of the members matters. The later ones hold references to the earlier: the
    // generator to the page registry, the app router to both, the quiz router to the app router's
    // navigator. On destruction the view goes first, then the window and the QML engine, while the
    // routers still exist.
    const CourseId course{QStringLiteral("therapy")};
    quiz_testing::FakeCourseUserDataRepository courseUserData;
    quiz_testing::FakeQuestionsRepository questions;
    quiz_testing::FakeFavoritesRepository favorites;
    quiz_testing::FakeMistakesRepository mistakes;
    PageFactoryRegistry pages;
    RouteGenerator routes{pages, appRouteTables()};
    FakeCrashReporter crashReporter;
    engine::Lifecycle lifecycle;
    AppRouter router{routes, pages, crashReporter, lifecycle};
    // Dialog routes go through the same generator as the other routes, so they are built from the
    // pages registered in the constructor.
    QuizRouterImpl quizRouter{*router.navigator(),
                              [this](const RouteSettings &settings) { return routes.generateRoute(settings); },
                              std::make_shared<NoStreak>()};
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> view;
};

// One end of a quiz and the dialog it must bring: type and reason together choose the title and
// text, and `shot` names the picture and marks a failure.
struct EndDialogText {
    QuizType type;
    QuizStateFinishedReason reason;
    const char *shot;
    QString title;
    QString text;
};

TEST_P(QuizViewsTest, EndDialogsShowTheirTextsAndCloseOnTheirButton)
{
    using Reason = QuizStateFinishedReason;
    // The marathon appears twice because its text depends on the reason, and "time is over"
    // appears with three types because its text depends on the type as well.
    const std::vector<EndDialogText> cases{
        {QuizTypeMarathon{}, Reason::timeIsOver, "marathon_time_over", "Время вышло",
         "Ваши 30 секунд на вопрос истекли."},
        {QuizTypeMarathon{}, Reason::wrongAnswer, "marathon_incorrect_answer", "Ответ неверный",
         "В данном режиме можно решать до первого неверного ответа"},
        {QuizTypeSprint{}, Reason::timeIsOver, "sprint_time_over", "Спринт окончен",
         "Установленное вами время закончилось."},
        {QuizTypeNonStop{}, Reason::userEnd, "non_stop_all_passed", "Вот это да!",
         "Вы были терпеливы и решили абсолютно все тесты по своей специальности."},
        {QuizTypeExam{}, Reason::timeIsOver, "exam_time_over", "Время вышло",
         "Время отведенное на решение экзамена закончилось. Все неотвеченные тесты будут помечены как неверные."},
    };
    for (const EndDialogText &c : cases) {
        // The task starts running at the call and stays pending while the dialog is up, so it is
        // kept and awaited only after the button is pressed.
        auto showing = quizRouter.showEndQuizDialog(c.type, c.reason);
        shoot(QString::fromLatin1(c.shot));
        // The list is compared whole, so an extra or a missing text fails as well; the third one
        // is the button.
        EXPECT_EQ(topTexts(), (QStringList{c.title, c.text, "Посмотреть результат"})) << c.shot;
        // The keyboard enters the dialog at its only button; Tab stays on it and Space presses it.
        press(Qt::Key_Tab);
        press(Qt::Key_Space);
        await(std::move(showing));
        // The next round counts up to three routes again, so this dialog has to be gone first.
        ASSERT_TRUE(settledAt(2)) << c.shot;
        EXPECT_EQ(routeNames(), (QStringList{"/", "/quiz"})) << c.shot;
    }
}

TEST_P(QuizViewsTest, ExitConfirmationAnswersItsButtonsAndFalseOnEscape)
{
    auto cancelled = quizRouter.confirmQuizExit();
    shoot(QStringLiteral("confirm_exit"));
    // "Закрыть" appears twice: first as the title, then as the button that confirms.
    EXPECT_EQ(topTexts(),
              (QStringList{"Закрыть",
                           "Вы уверены, что хотите прекратить тестирование без просмотра и учета "
                           "результатов?",
                           "Отмена", "Закрыть"}));
    // The keyboard enters at "Отмена", the safe answer.
    press(Qt::Key_Return);
    EXPECT_FALSE(await(std::move(cancelled)));
    ASSERT_TRUE(settledAt(2));

    auto confirmed = quizRouter.confirmQuizExit();
    ASSERT_TRUE(settledAt(3));
    // One Tab leads from "Отмена" to "Закрыть", so Space gives true where Return on the first
    // button gave false.
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    EXPECT_TRUE(await(std::move(confirmed)));
    ASSERT_TRUE(settledAt(2));

    auto escaped = quizRouter.confirmQuizExit();
    ASSERT_TRUE(settledAt(3));
    // Leaving by Escape counts as staying in the quiz, the same answer as "Отмена".
    press(Qt::Key_Escape);
    EXPECT_FALSE(await(std::move(escaped)));
}

TEST_P(QuizViewsTest, FinishConfirmationNamesTheCounts)
{
    auto finishing = quizRouter.confirmQuizFinish(7, 100);
    shoot(QStringLiteral("finish_exam_confirmation"));
    EXPECT_EQ(topTexts(),
              (QStringList{"Внимание",
                           "Вы ответили на 7 вопросов из 100. Чтобы получить максимально хороший результат "
                           "советуем ответить на все тесты.",
                           "Завершить", "К экзамену"}));
    // No Tab comes before it: the keyboard enters at the first button, "Завершить", so Space
    // confirms at once.
    press(Qt::Key_Space);
    EXPECT_TRUE(await(std::move(finishing)));
}

TEST_P(QuizViewsTest, InformationDialogsShowTheirTexts)
{
    // `show` is a function and not a ready task because a task starts at the call: a table of
    // tasks would open the dialogs together while it is being built.
    struct Info {
        std::function<QCoro::Task<>()> show;
        const char *shot;
        QStringList texts;
    };
    // showProgressNotSavedDialog appears with three causes, and each must bring its own
    // explanation under the same title and button.
    const std::vector<Info> cases{
        {[this] { return quizRouter.showEmptyMistakesDialog(); },
         "empty_mistakes",
         {"Подсказка", "У вас нет тестов в которых вы допустили ошибку.", "Понятно"}},
        {[this] { return quizRouter.showEmptyCompletedPacksDialog(); },
         "empty_completed_packs",
         {"Подсказка",
          "У вас нет пройденных блоков/тем.\n\nЧтобы воспользоваться данным режимом изучите несколько блоков или тем, "
          "а "
          "также успешно сдайте по ним зачёт.",
          "Понятно"}},
        {[this] { return quizRouter.showInsufficientQuestionsDialog(); },
         "insufficient_questions",
         {"Внимание",
          "Недостаточное количество изученных вопросов, чтобы начать экзамен. Необходимо изучить не менее 80 вопросов.",
          "Понятно"}},
        {[this] { return quizRouter.showProgressNotSavedDialog(ProgressNotSavedCause::diskFull); },
         "progress_not_saved",
         {"Внимание",
          "Недостаточно места на диске: ответы не сохраняются. Освободите место, и они сохранятся со следующим "
          "ответом.",
          "Понятно"}},
        {[this] { return quizRouter.showProgressNotSavedDialog(ProgressNotSavedCause::writeRefused); },
         "progress_not_saved_write_refused",
         {"Внимание",
          "Папка данных приложения недоступна для записи: ответы не сохраняются. Верните права на запись в неё (или "
          "подключите диск для записи), и они сохранятся со следующим ответом.",
          "Понятно"}},
        {[this] { return quizRouter.showProgressNotSavedDialog(ProgressNotSavedCause::other); },
         "progress_not_saved_other",
         {"Внимание",
          "Не удалось записать ответы в папку данных приложения: ответы не сохраняются. Они сохранятся со следующим "
          "ответом, когда запись снова удастся.",
          "Понятно"}},
        {[this] { return quizRouter.showQuizNotRestoredDialog(); },
         "quiz_not_restored",
         {"Внимание", "Не удалось восстановить незавершённый тест. Начните его заново.", "Понятно"}},
    };
    for (const Info &c : cases) {
        auto showing = c.show();
        shoot(QString::fromLatin1(c.shot));
        EXPECT_EQ(topTexts(), c.texts) << c.shot;
        // One Tab reaches the only button. Return presses it here, while the end dialogs are
        // closed with Space, so both keys get covered.
        press(Qt::Key_Tab);
        press(Qt::Key_Return);
        await(std::move(showing));
        ASSERT_TRUE(settledAt(2)) << c.shot;
    }
}

TEST_P(QuizViewsTest, ExamTypeDialogNeedsOneBoxToStart)
{
    auto choosing = quizRouter.selectExamForPassedQuestionPacksParams();
    shoot(QStringLiteral("select_exam_params"));
    EXPECT_EQ(topTexts(),
              (QStringList{"Выберите тип экзамена", "По пройденным блокам", "По пройденным темам", "Отмена",
                           "Начать экзамен"}));
    // The keyboard enters at the first box; untick it: nothing to start with, so "Начать экзамен" does nothing.
    press(Qt::Key_Space);
    shoot(QStringLiteral("select_exam_params_none"));
    // Three Tabs go from the first box over the second box and "Отмена" to "Начать экзамен".
    press(Qt::Key_Tab, 3);
    press(Qt::Key_Space);
    // The route count and the pending task together show that Space neither closed the dialog nor
    // gave an answer.
    ASSERT_TRUE(settledAt(3));
    EXPECT_FALSE(choosing.isReady());
    // Tick the second box and start.
    press(Qt::Key_Backtab, 2);
    // Two steps back lead from "Начать экзамен" over "Отмена" to the second box, which Space
    // ticks; two Tabs then return to the start button.
    press(Qt::Key_Space);
    press(Qt::Key_Tab, 2);
    press(Qt::Key_Space);
    // The first value stands for the box that was unticked, the second for the one ticked just
    // now.
    EXPECT_EQ(await(std::move(choosing)), (ExamForPassedQuestionPacksParams{false, true}));
}

// Finds the named item drawn last: children are searched from last to first, and before the item
// itself. A dialog lies over the quiz page, so its items win over items of the same name below.
// Hidden items are found too. `item` must not be null, which matters for nested calls such as
// "timeField" inside "minutes".
QQuickItem *lastNamed(QQuickItem *item, const QString &name)
{
    const QList<QQuickItem *> children = item->childItems();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (QQuickItem *found = lastNamed(*it, name))
            return found;
    }
    return item->objectName() == name ? item : nullptr;
}

QString fieldText(QQuickItem *view, const char *name)
{
    QQuickItem *field = lastNamed(view, QString::fromLatin1(name));
    // The marker keeps a missing field apart from an empty one; some tests expect an empty text,
    // and a missing field would otherwise pass there.
    return field ? field->property("text").toString() : QStringLiteral("<missing>");
}

QPoint centreOf(const QQuickItem *item)
{
    // A missing item gives a point outside the window, so the click hits nothing and a later check
    // fails.
    return item ? item->mapToScene({item->width() / 2, item->height() / 2}).toPoint() : QPoint(-1, -1);
}

// How far across the middle of the sprint sheet's presets lies from the middle of its button.
qreal presetsOffCentre(QQuickItem *view)
{
    QQuickItem *first = lastNamed(view, QStringLiteral("preset_05"));
    QQuickItem *last = lastNamed(view, QStringLiteral("preset_20"));
    QQuickItem *confirm = lastNamed(view, QStringLiteral("confirm"));
    // With an item missing the result is infinite, so the check against 0 fails instead of passing
    // by chance.
    if (!first || !last || !confirm)
        return qInf();
    // The middle is taken between the left edge of the first preset and the right edge of the
    // last. Edges at 300 and 500 give 400; with the button's middle at 398 the result is 2,
    // positive when the presets lie to the right.
    const qreal presets = (first->mapToScene({0, 0}).x() + last->mapToScene({last->width(), 0}).x()) / 2;
    return presets - confirm->mapToScene({confirm->width() / 2, 0}).x();
}

TEST_P(QuizViewsTest, SprintSheetFollowsTheTimeFieldRules)
{
    auto choosing = quizRouter.choiceSprintTime();
    // Waits for the sheet to come to rest, which the measurements and lookups below depend on.
    shoot(QStringLiteral("sprint_time"));
    // Centred, as all else on the sheet.
    EXPECT_NEAR(presetsOffCentre(view.get()), 0, 1);
    QQuickItem *confirm = lastNamed(view.get(), QStringLiteral("confirm"));
    ASSERT_TRUE(confirm);
    EXPECT_EQ(fieldText(view.get(), "minutes"), QStringLiteral("10"));
    EXPECT_EQ(fieldText(view.get(), "seconds"), QStringLiteral("00"));
    EXPECT_TRUE(confirm->isEnabled());

    // The keyboard starts on the "10:00" preset; back to the minutes, where typing replaces the text.
    press(Qt::Key_Backtab, 3);
    // The letter is refused and the two zeros remain, so the field reads "00" and counts as full.
    type("0a0");
    // Two digits move on to the seconds.
    EXPECT_EQ(fieldText(view.get(), "minutes"), QStringLiteral("00"));
    // No focus change is made here: the second digit of the minutes already moved the keyboard to
    // the seconds.
    type("00");
    EXPECT_EQ(fieldText(view.get(), "seconds"), QStringLiteral("00"));
    // 00:00 is no time to play, so the sheet cannot be confirmed with it.
    EXPECT_FALSE(confirm->isEnabled());
    // With no time to start, the keyboard goes on to the presets.
    EXPECT_TRUE(testing_support::focusIsIn(window, lastNamed(view.get(), QStringLiteral("preset_05"))));
    shoot(QStringLiteral("sprint_time_zero"));

    // A preset enables it again.
    QQuickItem *preset = lastNamed(view.get(), QStringLiteral("preset_05"));
    ASSERT_TRUE(preset);
    // The preset sets the whole time, not only the field used last, so the zero minutes become 05.
    QTest::mouseClick(&window, Qt::LeftButton, {},
                      preset->mapToScene({preset->width() / 2, preset->height() / 2}).toPoint());
    EXPECT_EQ(fieldText(view.get(), "minutes"), QStringLiteral("05"));
    EXPECT_TRUE(confirm->isEnabled());

    // 75 seconds become 60 once the field is left; a single minute digit is padded.
    QQuickItem *minutesField = lastNamed(lastNamed(view.get(), QStringLiteral("minutes")), QStringLiteral("timeField"));
    QQuickItem *secondsField = lastNamed(lastNamed(view.get(), QStringLiteral("seconds")), QStringLiteral("timeField"));
    ASSERT_TRUE(minutesField && secondsField);
    // The Tab reason makes the field behave as if reached by a key: its text is selected, so "9"
    // replaces "05" instead of adding to it.
    minutesField->forceActiveFocus(Qt::TabFocusReason);
    type("9");
    // Leaving the minutes is what pads "9" to "09"; the text is not completed while it is being
    // typed.
    secondsField->forceActiveFocus(Qt::TabFocusReason);
    EXPECT_EQ(fieldText(view.get(), "minutes"), QStringLiteral("09"));
    // The second digit also ends the seconds field, so the limit applies without another step and
    // 75 reads as 60.
    type("75");
    EXPECT_EQ(fieldText(view.get(), "seconds"), QStringLiteral("60"));
    QTest::mouseClick(&window, Qt::LeftButton, {},
                      confirm->mapToScene({confirm->width() / 2, confirm->height() / 2}).toPoint());
    // 9 minutes and 60 seconds are 540 + 60 = 600 seconds, returned as 600000 ms. The 60 is not
    // carried over into the minutes on the screen.
    EXPECT_EQ(await(std::move(choosing)), std::chrono::milliseconds((9 * 60 + 60) * 1000));
}

// The keyboard passing through the time fields keeps what was typed: a field reached by a key selects its text,
// two digits go on, and the seconds hand over to "Решать"; only a click empties a field for a new value.
TEST_P(QuizViewsTest, SprintSheetKeepsTheTimeTypedByKeys)
{
    auto choosing = quizRouter.choiceSprintTime();
    ASSERT_TRUE(settledAt(3));
    QQuickItem *confirm = lastNamed(view.get(), QStringLiteral("confirm"));
    ASSERT_TRUE(confirm);
    // Both sizes run in one open sheet, so the second round also shows that a resize does not
    // break the fields.
    for (const QSize size : {QSize(800, 600), QSize(1440, 900)}) {
        SCOPED_TRACE(size.width());
        window.resize(size);
        // The view does not get its size from the window by itself in this setup, so it is set
        // after each resize.
        view->setSize(window.size());
        // Starts the round at 20:00. Without it the second round would begin with the 10:12 typed
        // in the first, and the checks of 20 and 00 would fail.
        QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf(lastNamed(view.get(), QStringLiteral("preset_20"))));
        // Round to the minutes by Tab.
        ASSERT_TRUE(testing_support::tabTo(
            window, lastNamed(lastNamed(view.get(), QStringLiteral("minutes")), QStringLiteral("timeField"))));
        EXPECT_EQ(fieldText(view.get(), "minutes"), QStringLiteral("20"));
        EXPECT_EQ(fieldText(view.get(), "seconds"), QStringLiteral("00"));
        // Typing replaces the selected "20" and moves on to the seconds, whose old "00" must still
        // be there, only selected.
        type("10");
        EXPECT_EQ(fieldText(view.get(), "seconds"), QStringLiteral("00"));
        type("12");
        // The second digit of the seconds hands the keyboard to the confirm button, where the
        // focus outline must be visible.
        EXPECT_TRUE(confirm->property("hasKeyboard").toBool());
        EXPECT_TRUE(testing_support::showsFocusOutlineClearly(window));
        shoot(QStringLiteral("sprint_time_typed_%1").arg(size.width()));
        // Three more Tabs move the focus on around the sheet; 10:12 has to come through without
        // being emptied or rewritten.
        press(Qt::Key_Tab, 3);
        EXPECT_EQ(fieldText(view.get(), "minutes"), QStringLiteral("10"));
        EXPECT_EQ(fieldText(view.get(), "seconds"), QStringLiteral("12"));
        EXPECT_TRUE(confirm->isEnabled());
    }

    // A click empties the field it lands in.
    QTest::mouseClick(
        &window, Qt::LeftButton, {},
        centreOf(lastNamed(lastNamed(view.get(), QStringLiteral("minutes")), QStringLiteral("timeField"))));
    // Unlike a key, a click clears the text. An empty minutes field is no valid time, so the
    // button is disabled until a digit is typed.
    EXPECT_EQ(fieldText(view.get(), "minutes"), QString());
    EXPECT_FALSE(confirm->isEnabled());
    type("7");
    QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf(confirm));
    // One digit is enough. The seconds kept their 12, so the result is 7 * 60 + 12 = 432 seconds,
    // or 432000 ms.
    EXPECT_EQ(await(std::move(choosing)), std::chrono::milliseconds((7 * 60 + 12) * 1000));
}

TEST_P(QuizViewsTest, SprintSheetSubmitOfEmptySecondsSetsZero)
{
    auto choosing = quizRouter.choiceSprintTime();
    ASSERT_TRUE(settledAt(3));
    QQuickItem *secondsField = lastNamed(lastNamed(view.get(), QStringLiteral("seconds")), QStringLiteral("timeField"));
    ASSERT_TRUE(secondsField);
    // The click both focuses the field and empties it, which gives Return an empty text to deal
    // with.
    click(secondsField);
    EXPECT_EQ(fieldText(view.get(), "seconds"), QString());
    // Return only fills in the zeros here and does not confirm: the sheet is still open, so Escape
    // can close it with no value.
    press(Qt::Key_Return);
    EXPECT_EQ(fieldText(view.get(), "seconds"), QStringLiteral("00"));
    press(Qt::Key_Escape);
    EXPECT_EQ(await(std::move(choosing)), std::nullopt);
}

TEST_P(QuizViewsTest, FavoritesSheetOffersItsShortcutsAndClosesWithAnAllowedCount)
{
    // With 25 favourites, 17 of them learned, 8 are not learned. The shortcuts are these 8, then
    // 12, which is half of 25 rounded down, and the full 25.
    favorites.favoriteIds.add(ids(1, 25));
    favorites.learnedIds.add(ids(1, 17));
    auto choosing = quizRouter.choiceFavoritesCount();
    shoot(QStringLiteral("favorites_count"));
    EXPECT_EQ(topTexts(),
              (QStringList{"Количество вопросов", "Введите количество вопросов, которое хотите прорешать", "8", "12",
                           "25", "Сначала неизученные (8)", "Всего в избранном 25 вопросов", "Решать"}));
    QQuickItem *confirm = lastNamed(view.get(), QStringLiteral("confirm"));
    ASSERT_TRUE(confirm);
    EXPECT_FALSE(confirm->isEnabled());

    // The keyboard enters at the field, which takes digits only.
    type("2a6");
    EXPECT_EQ(fieldText(view.get(), "count"), QStringLiteral("26"));
    EXPECT_FALSE(confirm->isEnabled());
    click(lastNamed(view.get(), QStringLiteral("shortcut_12")));
    EXPECT_EQ(fieldText(view.get(), "count"), QStringLiteral("12"));
    EXPECT_TRUE(confirm->isEnabled());
    // The box asks for questions not learned to come first; it does not limit the count. 12 stays
    // allowed although only 8 are not learned, and the returned value is the count alone.
    click(lastNamed(view.get(), QStringLiteral("onlyNotLearned")));
    shoot(QStringLiteral("favorites_count_chosen"));
    click(confirm);
    EXPECT_EQ(await(std::move(choosing)), 12);
}

TEST_P(QuizViewsTest, FavoritesSheetAllLearnedDisablesItsCheckBox)
{
    // All 25 are learned, so none is left to put first: the box is disabled and the first shortcut
    // becomes 0.
    favorites.favoriteIds.add(ids(1, 25));
    favorites.learnedIds.add(ids(1, 25));
    auto choosing = quizRouter.choiceFavoritesCount();
    ASSERT_TRUE(settledAt(3));
    QQuickItem *box = lastNamed(view.get(), QStringLiteral("onlyNotLearned"));
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->isEnabled());
    click(lastNamed(view.get(), QStringLiteral("shortcut_0")));
    EXPECT_EQ(fieldText(view.get(), "count"), QStringLiteral("0"));
    // The shortcut writes its 0 into the field, but a quiz of no questions cannot be started.
    EXPECT_FALSE(lastNamed(view.get(), QStringLiteral("confirm"))->isEnabled());
    press(Qt::Key_Escape);
    EXPECT_EQ(await(std::move(choosing)), std::nullopt);
}

TEST_P(QuizViewsTest, MistakesSheetShowsCountsOverTheirShares)
{
    mistakes.mistakeIds.add(ids(1, 41));
    auto choosing = quizRouter.choiceMistakesCount();
    shoot(QStringLiteral("mistakes_count"));
    // The shares of 41 are rounded down: 10.25 gives 10, 20.5 gives 20 and 30.75 gives 30.
    EXPECT_EQ(topTexts(),
              (QStringList{"Режим решения ошибок (всего 41)", "Количество вопросов",
                           "Введите количество вопросов, которое хотите прорешать", "10", "25%", "20", "50%", "30",
                           "75%", "41", "100%", "Решать"}));
    // One above the 41 mistakes there are, the smallest count that is too large.
    type("42");
    EXPECT_FALSE(lastNamed(view.get(), QStringLiteral("confirm"))->isEnabled());
    // Return confirms as "Решать" would: not while the count is refused.
    press(Qt::Key_Return);
    EXPECT_FALSE(choosing.isReady());
    // Two presses remove both digits of "42", so "41" is typed into an empty field.
    press(Qt::Key_Backspace);
    press(Qt::Key_Backspace);
    type("41");
    press(Qt::Key_Return);
    EXPECT_EQ(await(std::move(choosing)), 41);
}

TEST_P(QuizViewsTest, ShortExamSheetNamesItsMinimum)
{
    const QuestionsPackId pack{4, course, false};
    // The sheet reads the size of the pack when it opens, so the pack has to be in the repository
    // first.
    questions.addPack(pack, quiz_testing::makeQuestions(course, 100));
    auto choosing = quizRouter.choiceShortExamCount(pack);
    shoot(QStringLiteral("short_exam_count"));
    EXPECT_EQ(topTexts(),
              (QStringList{"Количество вопросов", "Введите количество вопросов, которое хотите прорешать (минимум 30)",
                           "30", "100", "Решать"}));
    QQuickItem *confirm = lastNamed(view.get(), QStringLiteral("confirm"));
    // 29 is one below the minimum of 30. The shortcuts offer the two ends of the allowed range, 30
    // and the full 100.
    type("29");
    EXPECT_FALSE(confirm->isEnabled());
    click(lastNamed(view.get(), QStringLiteral("shortcut_100")));
    EXPECT_TRUE(confirm->isEnabled());
    click(confirm);
    EXPECT_EQ(await(std::move(choosing)), 100);
}

// The count field reached by keys selects its count: typing replaces it rather than adding digits to it, and the
// keyboard passing through keeps it.
TEST_P(QuizViewsTest, CountSheetsReplaceTheCountTypedAfterTabbingIn)
{
    // The counts are set once and serve both sizes and the three sheets, since the sheets are
    // closed without starting a quiz.
    favorites.favoriteIds.add(ids(1, 25));
    favorites.learnedIds.add(ids(1, 17));
    mistakes.mistakeIds.add(ids(1, 41));
    const QuestionsPackId pack{4, course, false};
    questions.addPack(pack, quiz_testing::makeQuestions(course, 100));
    // `shortcut` names the button that gives the sheet its first count. `nineAllowed` tells
    // whether 9 can be confirmed: it fits among 25 favourites and 41 mistakes but lies under the
    // short exam's minimum of 30.
    const struct {
        const char *sheet;
        std::function<QCoro::Task<std::optional<int>>()> open;
        const char *shortcut;
        bool nineAllowed;
    } sheets[] = {
        {"favorites", [&] { return quizRouter.choiceFavoritesCount(); }, "shortcut_12", true},
        {"mistakes", [&] { return quizRouter.choiceMistakesCount(); }, "shortcut_20", true},
        {"short_exam", [&] { return quizRouter.choiceShortExamCount(pack); }, "shortcut_30", false},
    };
    for (const QSize size : {QSize(800, 600), QSize(1440, 900)}) {
        window.resize(size);
        view->setSize(window.size());
        for (const auto &sheet : sheets) {
            SCOPED_TRACE(std::string(sheet.sheet) + " " + std::to_string(size.width()));
            auto choosing = sheet.open();
            ASSERT_TRUE(settledAt(3));
            // Looked up again in each round because every opening builds a new sheet.
            QQuickItem *field = lastNamed(view.get(), QStringLiteral("countField"));
            ASSERT_TRUE(testing_support::tabTo(window, lastNamed(view.get(), QString::fromLatin1(sheet.shortcut))));
            press(Qt::Key_Space);
            // The count is read from the field and not written out here, so the check works for
            // whichever shortcut the row names.
            const QString chosen = fieldText(view.get(), "count");
            ASSERT_FALSE(chosen.isEmpty());
            // The number of controls between shortcut and field differs from sheet to sheet, so it
            // steps back until the field has the focus; the limit of 10 keeps a sheet that never
            // gets there from looping forever.
            for (int i = 0; i < 10 && !testing_support::focusIsIn(window, field); ++i)
                press(Qt::Key_Backtab);
            ASSERT_TRUE(testing_support::focusIsIn(window, field));
            // Passing through keeps the count.
            press(Qt::Key_Tab);
            press(Qt::Key_Backtab);
            EXPECT_EQ(fieldText(view.get(), "count"), chosen);
            shoot(QStringLiteral("%1_count_selected_%2").arg(QString::fromLatin1(sheet.sheet)).arg(size.width()));
            type("9");
            // Had the 9 been added to the text, the field would read something like "129".
            EXPECT_EQ(fieldText(view.get(), "count"), QStringLiteral("9"));
            EXPECT_EQ(lastNamed(view.get(), QStringLiteral("confirm"))->isEnabled(), sheet.nineAllowed);
            shoot(QStringLiteral("%1_count_typed_%2").arg(QString::fromLatin1(sheet.sheet)).arg(size.width()));
            // Closing by Escape gives no count and brings the navigator back to two routes, from
            // which the next sheet starts.
            press(Qt::Key_Escape);
            EXPECT_EQ(await(std::move(choosing)), std::nullopt);
            ASSERT_TRUE(settledAt(2));
        }
    }
}

TEST_P(QuizViewsTest, DialogsAndSheetsKeepTheirTextsInALargeWindow)
{
    // The window and the view are resized before the first dialog opens, so the dialogs are laid
    // out for the large size from the start.
    window.resize(1440, 900);
    view->setSize(window.size());
    mistakes.mistakeIds.add(ids(1, 41));
    auto finishing = quizRouter.confirmQuizFinish(37, 100);
    shoot(QStringLiteral("finish_exam_confirmation_1440"));
    // The four texts are the title, the message and the two buttons.
    EXPECT_EQ(topTexts().size(), 4);
    press(Qt::Key_Escape);
    // Escape means going back to the exam, so the answer is false and not an empty value as with
    // the sheets.
    EXPECT_FALSE(await(std::move(finishing)));
    ASSERT_TRUE(settledAt(2));

    auto choosing = quizRouter.choiceMistakesCount();
    shoot(QStringLiteral("mistakes_count_1440"));
    EXPECT_EQ(topTexts().first(), "Режим решения ошибок (всего 41)");
    press(Qt::Key_Escape);
    EXPECT_EQ(await(std::move(choosing)), std::nullopt);
    ASSERT_TRUE(settledAt(2));

    auto timing = quizRouter.choiceSprintTime();
    shoot(QStringLiteral("sprint_time_1440"));
    // The same limit of one pixel as in the small window: the presets must stay centred when there
    // is more room.
    EXPECT_NEAR(presetsOffCentre(view.get()), 0, 1);
    press(Qt::Key_Escape);
    EXPECT_EQ(await(std::move(timing)), std::nullopt);
}

// The empty prefix leaves names that start with QuizViewsTest and end in "light" or "dark".
INSTANTIATE_TEST_SUITE_P(, QuizViewsTest, ::testing::Values(false, true),
                         [](const auto &info) { return std::string(info.param ? "dark" : "light"); });

} // namespace
} // namespace quiz_navigation_testing
