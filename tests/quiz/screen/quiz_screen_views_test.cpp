/*
 * Shows the real QuizPage.qml in a window over the quiz engine on fakes, works it with mouse and
 * keyboard, and checks engine state, texts, colours and buttons. A test first calls open, which
 * starts a quiz, builds the holders and the page and waits for them to come to rest. After an
 * input it waits with settled before it looks at items, because the page moves and recolours with
 * a delay. Items are found by walking the visible tree by object name, so a hidden button counts
 * as absent. The suite runs once light and once dark.
 */
#include "quiz_engine_fixture.h"

#include "components/navigation/navigator.h"
#include "quiz/screen/quiz_page_holders.h"
#include "quiz/screen/quiz_screen_page.h"
#include "support/case_name.h"
#include "support/qml_fixture.h"
#include "support/screenshot.h"
#include "support/settle.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace quiz_testing;
using namespace std::chrono_literals;

namespace {

// Long Russian texts: the views must wrap them without clipping or overlapping.
QList<Question> longQuestions(const CourseId &course, int count)
{
    const QString question = QStringLiteral(
        "Пациентка 54 лет жалуется на выраженную общую слабость, одышку при незначительной физической нагрузке, "
        "периодические давящие боли за грудиной с иррадиацией в левую лопатку и отёки нижних конечностей к вечеру. "
        "Какое из перечисленных исследований следует провести в первую очередь для уточнения диагноза?");
    const QStringList answers{
        QStringLiteral(
            "Электрокардиографию в двенадцати отведениях с последующим суточным мониторированием по Холтеру"),
        QStringLiteral("Эхокардиографию с оценкой фракции выброса левого желудочка и диастолической функции"),
        QStringLiteral("Определение уровня натрийуретического пептида и тропонина в сыворотке крови"),
        QStringLiteral("Рентгенографию органов грудной клетки в прямой и боковой проекциях"),
        QStringLiteral("Коронароангиографию с последующим решением вопроса о реваскуляризации миокарда")};
    QList<Question> out;
    // Question ids run from 1 to `count`, and answer ids from 1 to 5 with answer 1 the right one.
    // The tests rely on this when they click 2 or 3 to answer wrongly.
    for (int id = 1; id <= count; ++id) {
        QList<Answer> choices;
        for (int a = 0; a < answers.size(); ++a)
            choices.append(Answer(a + 1, answers[a], a == 0));
        out.append(Question(QuestionId{id, course}, id, question, choices, std::nullopt));
    }
    return out;
}

// Colours mixed in QML come back with rounding: equal within one step of eight bits.
bool sameColour(const QColor &a, const QColor &b)
{
    // One step of eight bits is 1/255, about 0.0039, and passes under the limit of about 0.0059;
    // two steps, about 0.0078, do not. Alpha is compared too, so a half-transparent colour does
    // not pass for a solid one.
    return std::abs(a.redF() - b.redF()) < 1.5 / 255 && std::abs(a.greenF() - b.greenF()) < 1.5 / 255
        && std::abs(a.blueF() - b.blueF()) < 1.5 / 255 && std::abs(a.alphaF() - b.alphaF()) < 1.5 / 255;
}

// `name` only goes into the picture's file name; `uiType` is the string the quiz holder must
// report for `type`, and the two may differ, as "infinity" and "infinityQuiz" do.
struct LayoutCase {
    const char *name;
    QuizType type;
    const char *uiType;
};

const LayoutCase layouts[] = {
    {"regular", QuizTypeRare{}, "regular"},          {"exam", QuizTypeExam{}, "exam"},
    {"realExam", QuizTypeVelmoraExam{}, "realExam"}, {"infinity", QuizTypeMarathon{}, "infinityQuiz"},
    {"nonStop", QuizTypeNonStop{}, "nonStopQuiz"},
};

// The quiz page as the user sees it, over the engine on fakes; parameter: dark.
class QuizScreenViewsTest : public tavrimo::testing::QmlFixture, public ::testing::WithParamInterface<bool> {
protected:
    // Members are destroyed from the last to the first: the page goes before the window that shows
    // it and before the route its holders live with, and the engine fixture goes last. Keep this
    // order when adding members.
    QuizEngineFixture f{200};
    // Stands for the page's route: the holders live as long as it.
    std::unique_ptr<QObject> route;
    Navigator navigator;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> page;

    QuizScreenViewsTest()
    {
        f.questions.setCourse(f.course, longQuestions(f.course, 200));
        f.router->sprintTime = 20min;
    }

    void open(const QuizType &type, QSize size)
    {
        // A test may call open again. The old page has to go before its route is replaced, because
        // its bindings still read the holders that end with that route.
        page.reset();
        route = std::make_unique<QObject>();
        f.start(type);
        // The second argument is true from a width of 800 on, so of the sizes used here only 480 x
        // 800 gets false.
        themeAccessor()->setTheme(AppThemeBuilder::build(GetParam(), size.width() >= 800));
        // The route function returns null, so the page can ask for a route but gets none to show.
        QuizScreenServices services{f.assembly,
                                    QuizEngineServices{f.quizState, f.courseUserData, f.questions, f.favorites,
                                                       f.mistakes, f.frequencies, f.packsProgress, f.timers, f.random,
                                                       f.crashReporter, f.progressWrites},
                                    navigator, [](const RouteSettings &) -> std::unique_ptr<Route> { return nullptr; }};
        QuizPageHolders *holders = createQuizPageHolders(services, route.get());
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Tavrimo/quiz/screen/QuizPage.qml")));
        // Initial properties are set before the bindings are first evaluated, so no binding in the
        // page sees `holders` as null.
        page.reset(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("holders"), QVariant::fromValue(holders)}})));
        ASSERT_TRUE(page) << component.errorString().toStdString();
        window.resize(size);
        // This sets only the visual parent; `page` still owns the item and deletes it.
        page->setParentItem(window.contentItem());
        page->setSize(size);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(settled());
    }

    // Waits until `ready` holds, the colours have reached the theme and nothing moves.
    template <typename Ready>
    [[nodiscard]] bool settled(Ready ready)
    {
        // `ready` is captured by reference, which holds because settle returns before `ready` goes
        // out of scope. Both conditions have to be true together, so a click's effect and its
        // colours can be checked right after.
        return testing_support::settle(window,
                                       [&] { return testing_support::coloursSettled(*themeAccessor()) && ready(); });
    }

    [[nodiscard]] bool settled()
    {
        return settled([] { return true; });
    }

    bool onQuestion(int index)
    {
        // `index` is a place in the running quiz's own list, not a question id, so the check also
        // holds when that list is not in course order.
        return f.running().currentQuestionId == f.running().examQuestions.at(index).question.id();
    }

    void shoot(const QString &name)
    {
        // The wait is itself a check: a page that never comes to rest fails here, yet the picture
        // is still taken. A name comes out as "quiz_screen_regular_answered_1440x900_dark".
        EXPECT_TRUE(settled()) << name.toStdString();
        testing_support::saveScreenshot(window.grabWindow(),
                                        QStringLiteral("quiz_screen_%1_%2x%3_%4")
                                            .arg(name)
                                            .arg(window.width())
                                            .arg(window.height())
                                            .arg(QString::fromLatin1(GetParam() ? "dark" : "light")));
    }

    // Visible items with that object name, in drawing order.
    QList<QQuickItem *> find(const QString &name, QQuickItem *from = nullptr) const
    {
        QList<QQuickItem *> out;
        collect(from ? from : page.get(), name, out);
        return out;
    }

    static void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &out)
    {
        // Returning here drops the whole branch under a hidden item. An item is added before its
        // children, so the outermost match comes first.
        if (!item->isVisible())
            return;
        if (item->objectName() == name)
            out << item;
        for (QQuickItem *child : item->childItems())
            collect(child, name, out);
    }

    QQuickItem *one(const QString &name) const
    {
        const QList<QQuickItem *> items = find(name);
        // The null result lets tests use this as a check for presence; with several matches the
        // first in drawing order wins.
        return items.isEmpty() ? nullptr : items.first();
    }

    QStringList texts() const
    {
        QStringList out;
        collectTexts(page.get(), out);
        return out;
    }

    static void collectTexts(QQuickItem *item, QStringList &out)
    {
        if (!item->isVisible())
            return;
        // Compares by class name because QQuickText is not in Qt's public headers; inherits also
        // accepts QML types built on Text.
        if (item->inherits("QQuickText"))
            out << item->property("text").toString();
        for (QQuickItem *child : item->childItems())
            collectTexts(child, out);
    }

    void click(QQuickItem *item)
    {
        ASSERT_TRUE(item);
        // mapToScene takes scrolling and nesting into account, and the page fills the window from
        // its corner, so scene and window coordinates agree.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }

    // The answer tiles of the page in view, by the text they show.
    QQuickItem *tileOf(QQuickItem *questionPage, int answerId) const
    {
        for (QQuickItem *tile : find(QStringLiteral("answerTile"), questionPage)) {
            // The answer map sits on the tile's parent. Without one, toInt gives 0, which matches
            // no answer since the ids start at 1.
            if (tile->parentItem()->property("answer").toMap().value(QStringLiteral("id")).toInt() == answerId)
                return tile;
        }
        return nullptr;
    }

    // A colour of the theme, as QML reads it ("background.error").
    QColor colour(const QString &role)
    {
        // Compiles a small object that reads the role from the live theme, so the expected colour
        // follows the light or dark run. `role` is pasted into the source and must be a valid
        // property path.
        const std::unique_ptr<QObject> probe =
            create("import QtQuick\nimport Tavrimo\nQtObject { property color value: ThemeAccessor.colors."
                   + role.toUtf8() + " }");
        return probe ? probe->property("value").value<QColor>() : QColor();
    }

    // Presses Tab until the focused control lies inside an item of that name; false when none takes it.
    bool tabTo(const QString &name)
    {
        // Tab is pressed before the first look, so a control that already has the focus is left
        // first. The climb through the parents is needed because the focus may sit on a child of
        // the named item; 20 presses end the search when nothing matches.
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(&window, Qt::Key_Tab);
            for (QQuickItem *item = window.activeFocusItem(); item; item = item->parentItem()) {
                if (item->objectName() == name)
                    return true;
            }
        }
        return false;
    }
};

TEST_P(QuizScreenViewsTest, AWrongAnswerTurnsRedShowsTheRightOneAndOffersTheNextQuestion)
{
    open(QuizTypeRare{}, QSize(1440, 900));
    EXPECT_TRUE(texts().contains("Редкие"));
    QQuickItem *first = one(QStringLiteral("questionPage0"));
    ASSERT_TRUE(first);
    EXPECT_FALSE(one(QStringLiteral("nextButton")));
    EXPECT_FALSE(one(QStringLiteral("questionTooltip")));

    click(tileOf(first, 2));
    // The right answer blinks, then rests in its colours.
    ASSERT_TRUE(settled([&] { return f.running().examQuestions.at(0).answerId.has_value(); }));
    // Answer 2 was tapped and answer 1 is right: the first must be in the error colour, the second
    // in the success colour, and the untouched answer 3 keeps the card colour.
    QQuickItem *wrong = tileOf(first, 2);
    QQuickItem *right = tileOf(first, 1);
    EXPECT_TRUE(sameColour(wrong->property("color").value<QColor>(), colour("background.error")));
    EXPECT_TRUE(sameColour(right->property("color").value<QColor>(), colour("background.success")));
    EXPECT_TRUE(sameColour(tileOf(first, 3)->property("color").value<QColor>(), colour("background.card")));
    EXPECT_TRUE(texts().contains("Нажмите на экран, чтобы перейти к следующему вопросу"));
    // One question is answered, so the counter shows the length of the list less one; the length
    // is read from the engine because the quiz type decides it.
    EXPECT_EQ(one(QStringLiteral("remainingCount"))->property("text").toString(),
              QString::number(f.running().examQuestions.size() - 1));
    shoot(QStringLiteral("regular_answered"));

    EXPECT_TRUE(one(QStringLiteral("nextButton")));

    // An answered tile takes no more answers: the tap goes to the question, which moves on.
    click(tileOf(first, 3));
    ASSERT_TRUE(settled([&] { return onQuestion(1); }));
    // The tap on tile 3 moved the quiz on, and the answer given first must still be 2.
    EXPECT_EQ(f.running().examQuestions.at(0).answerId, 2);
    EXPECT_TRUE(one(QStringLiteral("questionPage1")));
    EXPECT_FALSE(one(QStringLiteral("nextButton"))) << "the new question is not answered";
}

TEST_P(QuizScreenViewsTest, TheKeyboardAnswersAndMovesOn)
{
    open(QuizTypeRare{}, QSize(800, 600));
    // Key events need an active window to reach the focused item, so the test waits for that
    // before the first Tab.
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(tabTo(QStringLiteral("answerTile")));
    QTest::keyClick(&window, Qt::Key_Space);
    // The answer is in the engine as soon as the key is handled, so no wait is needed here; the
    // next button appears later and has to be waited for.
    ASSERT_TRUE(f.running().examQuestions.at(0).answerId.has_value());
    ASSERT_TRUE(settled([&] { return one(QStringLiteral("nextButton")); }));
    ASSERT_TRUE(tabTo(QStringLiteral("nextButton")));
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(settled([&] { return onQuestion(1); }));
}

TEST_P(QuizScreenViewsTest, TheFullMockExamHidesResultsAndNavigatesWithItsButtons)
{
    open(QuizTypeVelmoraExam{}, QSize(1440, 900));
    EXPECT_TRUE(texts().contains("До окончания экзамена"));
    EXPECT_TRUE(texts().contains("60:00"));
    QQuickItem *first = one(QStringLiteral("questionPage0"));
    click(tileOf(first, 3));
    // The answer is taken; any colour it would bring has had its time.
    ASSERT_TRUE(settled([&] { return f.running().examQuestions.at(0).answerId == 3; }));
    // Answer 3 is wrong, yet its tile keeps the plain card colour: this layout records answers
    // without judging them.
    EXPECT_TRUE(sameColour(tileOf(first, 3)->property("color").value<QColor>(), colour("background.card")));
    // The first question has nothing before it, so the back button appears only after moving
    // forward.
    EXPECT_FALSE(one(QStringLiteral("backButton")));

    click(one(QStringLiteral("forwardButton")));
    ASSERT_TRUE(settled([&] { return onQuestion(1); }));

    EXPECT_TRUE(one(QStringLiteral("backButton")));
    shoot(QStringLiteral("realExam_second"));
}

TEST_P(QuizScreenViewsTest, EveryLayoutAtBothWindowSizes)
{
    // Five layouts at three sizes make 15 openings for each theme; open drops the page of the
    // round before.
    for (const LayoutCase &layout : layouts) {
        for (const QSize size : {QSize(800, 600), QSize(1440, 900), QSize(480, 800)}) {
            open(layout.type, size);
            EXPECT_EQ(page->property("holders").value<QuizPageHolders *>()->quiz()->uiType(), layout.uiType);
            f.answerCurrent(false);
            shoot(QString::fromLatin1(layout.name));
            // The end of the question: the buttons and the hint under the answers.
            if (QQuickItem *scroll = one(QStringLiteral("questionScroll"))) {
                // Scrolls to the end of the content, never above its start: content 700 high in a
                // view of 600 gives 100, while content 500 high gives 0 instead of -100.
                scroll->setProperty("contentY",
                                    std::max(0.0, scroll->property("contentHeight").toReal() - scroll->height()));
                shoot(QString::fromLatin1(layout.name) + QStringLiteral("_end"));
            }
            // Checked after scrolling as well: the long question text must still be among the
            // visible texts.
            EXPECT_FALSE(texts().filter(QStringLiteral("Пациентка 54 лет")).isEmpty()) << layout.name;
        }
    }
}

// The parameter is the dark flag, and the name function turns it into "light" or "dark" in the
// test names in place of an index.
INSTANTIATE_TEST_SUITE_P(Themes, QuizScreenViewsTest, ::testing::Values(false, true),
                         [](const auto &info) { return std::string(info.param ? "dark" : "light"); });

} // namespace
