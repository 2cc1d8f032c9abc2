#include "quiz_engine_fixture.h"

#include "app/routing/zoom_image_opener.h"
#include "components/navigation/navigator.h"
#include "engine/sliced_incubation_controller.h"
#include "quiz/assembly/quiz_screen_page.h"
#include "quiz/screens/quiz/quiz_page_holders.h"
#include "support/case_name.h"
#include "support/qml_fixture.h"
#include "support/screenshot.h"
#include "support/settle.h"
#include "support/view_probes.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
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
    return std::abs(a.redF() - b.redF()) < 1.5 / 255 && std::abs(a.greenF() - b.greenF()) < 1.5 / 255
        && std::abs(a.blueF() - b.blueF()) < 1.5 / 255 && std::abs(a.alphaF() - b.alphaF()) < 1.5 / 255;
}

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
    QuizEngineFixture f{200};
    // Stands for the page's route: the holders live as long as it.
    std::unique_ptr<QObject> route;
    Navigator navigator;
    QQuickWindow window;
    ::engine::SlicedIncubationController incubation;
    std::unique_ptr<QQuickItem> page;
    // The names of the routes the page opened.
    QStringList opened;

    QuizScreenViewsTest()
    {
        f.questions.setCourse(f.course, longQuestions(f.course, 200));
        f.router->sprintTime = 20min;
        // As in the application: the page's heavy parts are made between frames.
        engine.setIncubationController(&incubation);
    }

    void open(const QuizType &type, QSize size)
    {
        make(type, size);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(settled());
    }

    // The page as it stands when made: nothing has had a turn of the event loop.
    void make(const QuizType &type, QSize size)
    {
        page.reset();
        route = std::make_unique<QObject>();
        f.start(type);
        themeAccessor()->setTheme(AppThemeBuilder::build(GetParam(), size.width() >= 800));
        QuizScreenServices services{f.assembly, f.services(),
                                    zoomImageOpener(navigator, [this](const RouteSettings &settings) {
                                        opened << settings.name;
                                        return std::make_unique<Route>(Route::Kind::Push, settings, [](Route &) {
                                            return Page{QUrl(QStringLiteral("qrc:/none.qml")), {}};
                                        });
                                    })};
        QuizPageHolders *holders = createQuizPageHolders(services, route.get());
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Tavrimo/Quiz/screens/quiz/QuizPage.qml")));
        page.reset(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("holders"), QVariant::fromValue(holders)}})));
        ASSERT_TRUE(page) << component.errorString().toStdString();
        window.resize(size);
        page->setParentItem(window.contentItem());
        page->setSize(size);
    }

    // Waits until `ready` holds, the colours have reached the theme, every part of the page is made and
    // nothing moves.
    template <typename Ready>
    [[nodiscard]] bool settled(Ready ready)
    {
        return testing_support::settle(window, [&] {
            return testing_support::coloursSettled(*themeAccessor()) && !testing_support::loadingShown(window)
                && ready();
        });
    }

    [[nodiscard]] bool settled()
    {
        return settled([] { return true; });
    }

    bool onQuestion(int index)
    {
        return f.running().currentQuestionId == f.running().examQuestions.at(index).question.id();
    }

    void shoot(const QString &name)
    {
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
        visitShown(item, [&](QQuickItem *shown) {
            if (shown->objectName() == name)
                out << shown;
        });
    }

    // The names of the visible items, from one walk over the page: looking thousands of names up one by one
    // walks it as many times.
    QSet<QString> shownNames() const
    {
        QSet<QString> out;
        visitShown(page.get(), [&](QQuickItem *shown) { out.insert(shown->objectName()); });
        return out;
    }

    // Calls `visit` on `item` and each item under it, in drawing order, but for the hidden ones and theirs.
    template <typename Visit>
    static void visitShown(QQuickItem *item, const Visit &visit)
    {
        if (!item->isVisible())
            return;
        visit(item);
        for (QQuickItem *child : item->childItems())
            visitShown(child, visit);
    }

    QQuickItem *one(const QString &name, QQuickItem *from = nullptr) const
    {
        const QList<QQuickItem *> items = find(name, from);
        return items.isEmpty() ? nullptr : items.first();
    }

    QStringList texts() const
    {
        QStringList out;
        visitShown(page.get(), [&](QQuickItem *shown) {
            if (shown->inherits("QQuickText"))
                out << shown->property("text").toString();
        });
        return out;
    }

    void click(QQuickItem *item)
    {
        ASSERT_TRUE(item);
        ASSERT_TRUE(testing_support::clickCentre(window, item));
    }

    // The answer tiles of the page in view, by the text they show.
    QQuickItem *tileOf(QQuickItem *questionPage, int answerId) const
    {
        for (QQuickItem *tile : find(QStringLiteral("answerTile"), questionPage)) {
            if (tile->parentItem()->property("answer").toMap().value(QStringLiteral("id")).toInt() == answerId)
                return tile;
        }
        return nullptr;
    }

    // A colour of the theme, as QML reads it ("background.error").
    QColor colour(const QString &role)
    {
        const std::unique_ptr<QObject> probe =
            create("import QtQuick\nimport Tavrimo\nQtObject { property color value: ThemeAccessor.colors."
                   + role.toUtf8() + " }");
        return probe ? probe->property("value").value<QColor>() : QColor();
    }

    void resize(QSize size)
    {
        window.resize(size);
        page->setSize(size);
    }

    QuizPageHolders *holders() const { return page->property("holders").value<QuizPageHolders *>(); }

    // What keeps the pager from resting on the current question, empty when nothing: the current page must fill
    // the pager exactly and take its input, and the numbers must show that question.
    QString pagerMisstep() const
    {
        QQuickItem *pager = one(QStringLiteral("questionsPager"));
        if (!pager)
            return QStringLiteral("no pager");
        const int current = holders()->pager()->currentIndex();
        if (pager->property("page").toInt() != current)
            return QStringLiteral("the pager's page is %1, the question %2")
                .arg(pager->property("page").toInt())
                .arg(current);
        QQuickItem *shown = one(QStringLiteral("questionPage%1").arg(current));
        if (!shown)
            return QStringLiteral("no page for the question %1").arg(current);
        const qreal offset = shown->x() - pager->property("contentX").toReal();
        if (offset != 0 || shown->width() != pager->width())
            return QStringLiteral("the page is %1 px off, %2 px wide in %3")
                .arg(offset)
                .arg(shown->width())
                .arg(pager->width());
        if (!shown->isEnabled())
            return QStringLiteral("the page in view takes no input");
        // The strip keeps the current number in view; the grid shows every number.
        if (QQuickItem *strip = one(QStringLiteral("numberStrip"))) {
            QQuickItem *cell = one(QStringLiteral("numberCell%1").arg(current), strip);
            const QRectF inStrip =
                cell ? cell->mapRectToItem(strip, QRectF(0, 0, cell->width(), cell->height())) : QRectF();
            if (!cell || inStrip.left() < 0 || inStrip.right() > strip->width())
                return QStringLiteral("the strip does not show the number %1").arg(current + 1);
        }
        return {};
    }

    // The number of that question in the strip or the grid, whichever the layout shows.
    QQuickItem *numberOf(int index) const
    {
        if (QQuickItem *cell = one(QStringLiteral("numberCell%1").arg(index)))
            return cell;
        return one(QStringLiteral("gridCell%1").arg(index));
    }

    // The id of the answer whose tile has the keyboard; 0 when none has.
    int focusedAnswerId() const
    {
        for (QQuickItem *item = window.activeFocusItem(); item; item = item->parentItem()) {
            const QVariant answer = item->property("answer");
            if (answer.isValid())
                return answer.toMap().value(QStringLiteral("id")).toInt();
        }
        return 0;
    }

    // Tabs on to the right answer's tile (answers are shuffled) and presses Space there; false when Tab never gets
    // there.
    bool answerRightlyByKeys()
    {
        for (int i = 0; i < 20; ++i) {
            if (focusedAnswerId() == 1) {
                QTest::keyClick(&window, Qt::Key_Space);
                return true;
            }
            QTest::keyClick(&window, Qt::Key_Tab);
        }
        return false;
    }

    // Presses Tab until the focused control lies inside an item of that name; false when none takes it.
    bool tabTo(const QString &name)
    {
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

// The page comes with its bar and close button at once; the pager and the grid follow over the next frames, a
// spinner in their place meanwhile.
TEST_P(QuizScreenViewsTest, ThePageShowsItsFrameFirstAndTheQuestionsAfter)
{
    for (const LayoutCase &layout : layouts) {
        for (const QSize size : {QSize(800, 600), QSize(1440, 900)}) {
            SCOPED_TRACE(std::string(layout.name) + " " + std::to_string(size.width()));
            // A shown window could draw on the resize, and make some of the page in that frame's spare time.
            window.hide();
            make(layout.type, size);
            EXPECT_TRUE(one(QStringLiteral("closeButton")));
            EXPECT_TRUE(one(QStringLiteral("incrementalLoaderSpinner")));
            EXPECT_FALSE(one(QStringLiteral("questionText")));
            EXPECT_FALSE(one(QStringLiteral("questionsPager")));
            EXPECT_FALSE(one(QStringLiteral("gridCell0")));

            window.show();
            ASSERT_TRUE(settled([&] { return one(QStringLiteral("questionText")) != nullptr; }));
            EXPECT_FALSE(one(QStringLiteral("incrementalLoaderSpinner")));
            const bool paged = std::string_view(layout.uiType) == "regular" || std::string_view(layout.uiType) == "exam"
                || std::string_view(layout.uiType) == "realExam";
            if (paged)
                EXPECT_EQ(pagerMisstep(), QString());
            if (paged && size.width() >= 800)
                EXPECT_TRUE(one(QStringLiteral("gridCell0")));
        }
    }
}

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
    QQuickItem *wrong = tileOf(first, 2);
    QQuickItem *right = tileOf(first, 1);
    EXPECT_TRUE(sameColour(wrong->property("color").value<QColor>(), colour("background.error")));
    EXPECT_TRUE(sameColour(right->property("color").value<QColor>(), colour("background.success")));
    EXPECT_TRUE(sameColour(tileOf(first, 3)->property("color").value<QColor>(), colour("background.card")));
    EXPECT_TRUE(texts().contains("Нажмите на экран, чтобы перейти к следующему вопросу"));
    EXPECT_EQ(one(QStringLiteral("remainingCount"))->property("text").toString(),
              QString::number(f.running().examQuestions.size() - 1));
    shoot(QStringLiteral("regular_answered"));

    EXPECT_TRUE(one(QStringLiteral("nextButton")));

    // An answered tile takes no more answers: the tap goes to the question, which moves on.
    click(tileOf(first, 3));
    ASSERT_TRUE(settled([&] { return onQuestion(1); }));
    EXPECT_EQ(f.running().examQuestions.at(0).answerId, 2);
    EXPECT_TRUE(one(QStringLiteral("questionPage1")));
    EXPECT_FALSE(one(QStringLiteral("nextButton"))) << "the new question is not answered";
}

TEST_P(QuizScreenViewsTest, TheKeyboardAnswersAndMovesOn)
{
    open(QuizTypeRare{}, QSize(800, 600));
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(tabTo(QStringLiteral("answerTile")));
    QQuickItem *answered = window.activeFocusItem();
    QTest::keyClick(&window, Qt::Key_Space);
    const std::optional<int> answer = f.running().examQuestions.at(0).answerId;
    ASSERT_TRUE(answer.has_value());
    ASSERT_TRUE(settled([&] { return one(QStringLiteral("nextButton")); }));
    // The answered tile keeps the keyboard; Tab goes on past the favourite to "Следующий".
    EXPECT_EQ(window.activeFocusItem(), answered);
    ASSERT_TRUE(testing_support::tabTo(window, one(QStringLiteral("nextButton")), 2));
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(settled([&] { return onQuestion(1); }));
    EXPECT_EQ(f.running().examQuestions.at(0).answerId, answer);
}

// Every layout is used by keys alone: Tab reaches the answers and Space answers; Right goes on as a swipe does, and
// where a click on the answered question goes on, Return or Space on it does too (and takes no other answer). Moving
// on leaves no answer of the next question where a second Space would take it unread.
TEST_P(QuizScreenViewsTest, EveryLayoutAnswersAndGoesOnByKeysAlone)
{
    struct KeysCase {
        const char *name;
        QuizType type;
        bool clickGoesOn;
    };
    const KeysCase cases[] = {
        {"regular", QuizTypeRare{}, true},          {"exam", QuizTypeExam{}, true},
        {"realExam", QuizTypeVelmoraExam{}, false}, {"marathon", QuizTypeMarathon{}, true},
        {"sprint", QuizTypeSprint{}, true},         {"nonStop", QuizTypeNonStop{}, true},
    };
    const auto answered = [&](int question) { return f.running().examQuestions.at(question).answerId.has_value(); };
    const auto strayKeyAnswersNothing = [&](int question) {
        QTest::keyClick(&window, Qt::Key_Space);
        EXPECT_TRUE(settled());
        EXPECT_FALSE(answered(question)) << "a stray Space answered question " << question;
    };
    // One layout at one size; a step that fails ends that walk only, so every layout is tried.
    const auto walk = [&](const KeysCase &c, QSize size) {
        open(c.type, size);
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_TRUE(tabTo(QStringLiteral("answerTile")));
        ASSERT_TRUE(answerRightlyByKeys());
        ASSERT_TRUE(settled([&] { return answered(0); }));
        QTest::keyClick(&window, Qt::Key_Right);
        ASSERT_TRUE(settled([&] { return onQuestion(1); })) << "Right after an answer";
        strayKeyAnswersNothing(1);
        // Tab goes on to the answers of the question shown.
        ASSERT_TRUE(answerRightlyByKeys());
        ASSERT_TRUE(settled([&] { return answered(1); }));
        shoot(QString::fromLatin1(c.name) + QStringLiteral("_answeredByKeys"));
        if (!c.clickGoesOn)
            return;
        const std::optional<int> answer = f.running().examQuestions.at(1).answerId;
        QTest::keyClick(&window, Qt::Key_Return);
        ASSERT_TRUE(settled([&] { return onQuestion(2); })) << "Return on the answered question";
        EXPECT_EQ(f.running().examQuestions.at(1).answerId, answer);
        strayKeyAnswersNothing(2);
        ASSERT_TRUE(answerRightlyByKeys());
        ASSERT_TRUE(settled([&] { return answered(2); }));
        QTest::keyClick(&window, Qt::Key_Space);
        ASSERT_TRUE(settled([&] { return onQuestion(3); })) << "Space on the answered question";
        strayKeyAnswersNothing(3);
    };
    for (const KeysCase &c : cases) {
        for (const QSize size : {QSize(800, 600), QSize(1440, 900)}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(size.width()));
            walk(c, size);
        }
    }
}

TEST_P(QuizScreenViewsTest, TheArrowsTurnToThePagesASwipeCouldReach)
{
    open(QuizTypeVelmoraExam{}, QSize(800, 600));
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(tabTo(QStringLiteral("answerTile")));
    for (const auto &[key, question] : {std::pair{Qt::Key_Left, 0}, std::pair{Qt::Key_Right, 1},
                                        std::pair{Qt::Key_Right, 2}, std::pair{Qt::Key_Left, 1}}) {
        QTest::keyClick(&window, key);
        ASSERT_TRUE(settled([&] { return onQuestion(question); })) << question;
    }
    // Tab goes on into the page in view.
    ASSERT_TRUE(tabTo(QStringLiteral("answerTile")));
    EXPECT_TRUE(testing_support::focusIsIn(window, one(QStringLiteral("questionPage1"))));

    // The regular layout has no page past the first unanswered question.
    open(QuizTypeRare{}, QSize(800, 600));
    ASSERT_TRUE(tabTo(QStringLiteral("answerTile")));
    QTest::keyClick(&window, Qt::Key_Right);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(onQuestion(0));
    QTest::keyClick(&window, Qt::Key_Space);
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_TRUE(settled([&] { return onQuestion(1); }));
}

// The arrows turn the pages whatever was clicked or dragged last, and the shown question keeps the keyboard.
TEST_P(QuizScreenViewsTest, TheArrowsWorkAfterAClickOrADragAndTheShownQuestionKeepsTheKeyboard)
{
    open(QuizTypeVelmoraExam{}, QSize(800, 600));
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // A click on the question's text gives no control the keyboard.
    click(one(QStringLiteral("questionText"), one(QStringLiteral("questionPage0"))));
    QTest::keyClick(&window, Qt::Key_Right);
    ASSERT_TRUE(settled([&] { return onQuestion(1) && pagerMisstep().isEmpty(); })) << pagerMisstep().toStdString();
    EXPECT_TRUE(testing_support::focusIsIn(window, one(QStringLiteral("questionPage1"))));
    // The page turned to holds the keyboard, not one of its answers: Enter answers only once Tab is on one.
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(settled());
    EXPECT_FALSE(f.running().examQuestions.at(1).answerId.has_value()) << "Enter answered the question unread";
    ASSERT_TRUE(tabTo(QStringLiteral("answerTile")));
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(settled([&] { return f.running().examQuestions.at(1).answerId.has_value(); }))
        << "Enter on an answer of the question turned to";

    // A drag to the next page; the keyboard goes along, and Left turns back.
    QQuickItem *pager = one(QStringLiteral("questionsPager"));
    const QPoint from =
        one(QStringLiteral("questionText"), one(QStringLiteral("questionPage1")))->mapToScene(QPointF(0, 0)).toPoint()
        + QPoint(int(pager->width() * 0.7), 10);
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 12; ++step)
        QTest::mouseMove(&window, from - QPoint(int(pager->width() * 0.6 * step / 12), 0), 16);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, from - QPoint(int(pager->width() * 0.6), 0), 16);
    ASSERT_TRUE(settled([&] { return onQuestion(2) && pagerMisstep().isEmpty(); })) << pagerMisstep().toStdString();
    EXPECT_TRUE(testing_support::focusIsIn(window, one(QStringLiteral("questionPage2"))));
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_TRUE(settled([&] { return onQuestion(1) && pagerMisstep().isEmpty(); })) << pagerMisstep().toStdString();
}

// After "Следующий", "Далее" or "Назад", or Return on the answered single question, no control of the question
// turned to has the keyboard, so no stray key answers it; the next Tab reaches its first answer, not the cross and
// the numbers first, and Shift+Tab goes back to the control that stands before the question (the numbers stand
// beside it, after its buttons).
TEST_P(QuizScreenViewsTest, AfterMovingOnTheNextTabReachesTheNewQuestionsFirstAnswer)
{
    struct Case {
        const char *name;
        QuizType type;
        // None: Return on the answered question goes on.
        const char *button;
        int from;
        int to;
    };
    const Case cases[] = {
        {"regular", QuizTypeRare{}, "nextButton", 0, 1},
        {"exam", QuizTypeExam{}, "nextButton", 0, 1},
        {"realExam forward", QuizTypeVelmoraExam{}, "forwardButton", 0, 1},
        {"realExam back", QuizTypeVelmoraExam{}, "backButton", 1, 0},
        {"marathon", QuizTypeMarathon{}, nullptr, 0, 1},
        {"sprint", QuizTypeSprint{}, nullptr, 0, 1},
        {"nonStop", QuizTypeNonStop{}, nullptr, 0, 1},
    };
    for (const Case &c : cases) {
        for (const QSize size : {QSize(800, 600), QSize(1440, 900)}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(size.width()));
            open(c.type, size);
            window.requestActivate();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            if (c.from != 0) {
                QTest::keyClick(&window, Qt::Key_Right);
                ASSERT_TRUE(settled([&] { return onQuestion(c.from); }));
            }
            const auto question = [&](int index) {
                return one(c.button ? QStringLiteral("questionPage%1").arg(index) : QStringLiteral("singleQuestion"));
            };
            QQuickItem *from = question(c.from);
            ASSERT_TRUE(tabTo(QStringLiteral("answerTile")));
            QTest::keyClick(&window, Qt::Key_Space);
            if (c.button) {
                QQuickItem *button = nullptr;
                ASSERT_TRUE(settled([&] { return (button = one(QString::fromLatin1(c.button), from)) != nullptr; }));
                ASSERT_TRUE(testing_support::tabTo(window, button, 10));
            }
            ASSERT_TRUE(settled([&] { return f.running().examQuestions.at(c.from).answerId.has_value(); }));
            QTest::keyClick(&window, Qt::Key_Return);
            ASSERT_TRUE(settled([&] { return onQuestion(c.to) && (!c.button || pagerMisstep().isEmpty()); }))
                << pagerMisstep().toStdString();

            QQuickItem *to = question(c.to);
            EXPECT_TRUE(testing_support::focusIsIn(window, to) && !testing_support::focusOutline(window))
                << "the question turned to holds the keyboard as a whole, no control of it";
            const std::optional<int> answer = f.running().examQuestions.at(c.to).answerId;
            QTest::keyClick(&window, Qt::Key_Space);
            ASSERT_TRUE(settled());
            EXPECT_EQ(f.running().examQuestions.at(c.to).answerId, answer) << "a stray Space answered it";

            QTest::keyClick(&window, Qt::Key_Tab);
            ASSERT_TRUE(settled());
            const QList<QQuickItem *> tiles = find(QStringLiteral("answerTile"), to);
            ASSERT_FALSE(tiles.isEmpty());
            EXPECT_TRUE(testing_support::focusIsIn(window, tiles.first())) << "Tab goes to the first answer";
            EXPECT_TRUE(testing_support::showsFocusOutlineClearly(window));

            QTest::keyClick(&window, Qt::Key_Tab, Qt::ShiftModifier);
            ASSERT_TRUE(settled());
            EXPECT_TRUE(!testing_support::focusIsIn(window, to) && testing_support::focusOutline(window))
                << "Shift+Tab goes back to the control that stands before the question";
            EXPECT_TRUE(onQuestion(c.to));
        }
    }
}

// A question's picture stands between its text and its answers, and a click opens it full screen.
TEST_P(QuizScreenViewsTest, AQuestionsPictureShowsAboveItsAnswersAndOpensFullScreen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("picture.png"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(file));
    QList<Question> questions;
    for (const Question &plain : longQuestions(f.course, 200))
        questions << Question(plain.id(), plain.number(), plain.text(), plain.answers(),
                              QUrl::fromLocalFile(file).toString());
    f.questions.setCourse(f.course, questions);
    open(QuizTypeRare{}, QSize(800, 600));

    QQuickItem *first = one(QStringLiteral("questionPage0"));
    ASSERT_TRUE(first);
    QQuickItem *image = one(QStringLiteral("questionImage"), first);
    ASSERT_TRUE(image) << "the picture is not shown";
    ASSERT_TRUE(settled([&] { return image->property("status").toInt() == 1; })); // Image.Ready
    const qreal top = image->mapToItem(first, QPointF()).y();
    EXPECT_GT(top, one(QStringLiteral("questionText"), first)->mapToItem(first, QPointF()).y());
    EXPECT_LT(top + image->height(), tileOf(first, 1)->mapToItem(first, QPointF()).y());
    shoot(QStringLiteral("picture"));

    click(image);
    EXPECT_EQ(opened, QStringList{QStringLiteral("/zoom_image")});

    // Once answered, a click on the question moves on, but one on its picture opens the picture alone.
    click(tileOf(first, 2));
    ASSERT_TRUE(settled([&] { return f.running().examQuestions.at(0).answerId.has_value(); }));
    click(image);
    EXPECT_EQ(opened.size(), 2);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(onQuestion(0)) << "the click on the picture moved on";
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
    EXPECT_TRUE(sameColour(tileOf(first, 3)->property("color").value<QColor>(), colour("background.card")));
    EXPECT_FALSE(one(QStringLiteral("backButton")));

    click(one(QStringLiteral("forwardButton")));
    ASSERT_TRUE(settled([&] { return onQuestion(1); }));

    EXPECT_TRUE(one(QStringLiteral("backButton")));
    shoot(QStringLiteral("realExam_second"));
}

TEST_P(QuizScreenViewsTest, EveryLayoutAtBothWindowSizes)
{
    for (const LayoutCase &layout : layouts) {
        for (const QSize size : {QSize(800, 600), QSize(1440, 900), QSize(480, 800)}) {
            open(layout.type, size);
            EXPECT_EQ(page->property("holders").value<QuizPageHolders *>()->quiz()->uiType(), layout.uiType);
            f.answerCurrent(false);
            shoot(QString::fromLatin1(layout.name));
            // The end of the question: the buttons and the hint under the answers.
            if (QQuickItem *scroll = one(QStringLiteral("questionScroll"))) {
                scroll->setProperty("contentY",
                                    std::max(0.0, scroll->property("contentHeight").toReal() - scroll->height()));
                shoot(QString::fromLatin1(layout.name) + QStringLiteral("_end"));
            }
            EXPECT_FALSE(texts().filter(QStringLiteral("Пациентка 54 лет")).isEmpty()) << layout.name;
        }
    }
}

// A correction work over the 200 questions: the grid makes only the numbers near sight, and its first cells
// still take a click.
TEST_P(QuizScreenViewsTest, TheGridMakesOnlyTheNumbersNearSight)
{
    QSet<QuestionId> failed;
    for (const Question &question : f.courseQuestions)
        failed.insert(question.id());
    open(QuizTypeCorrectionWork(failed, false), {800, 600});
    const int count = static_cast<int>(f.running().examQuestions.size());
    ASSERT_EQ(count, 200);
    int made = 0;
    for (int i = 0; i < count; ++i)
        made += numberOf(i) != nullptr;
    EXPECT_GT(made, 7);
    EXPECT_LT(made, count);

    f.answerCurrent(true);
    ASSERT_TRUE(settled());
    click(numberOf(1));
    ASSERT_TRUE(settled([&] { return onQuestion(1) && pagerMisstep().isEmpty(); })) << pagerMisstep().toStdString();
}

// Over a whole large course the page shows its first question and makes only the pages and numbers near sight; a
// wrong answer there shows at once, and the next question follows a tap.
TEST_P(QuizScreenViewsTest, AQuizOfThousandsMakesOnlyWhatIsNearSight)
{
    constexpr int kQuestions = 20'000;
    const QList<Question> course = longQuestions(f.course, kQuestions);
    f.questions.setCourse(f.course, course);
    QSet<QuestionId> failed;
    for (const Question &question : course)
        failed.insert(question.id());
    const LayoutCase large[] = {
        {"nonStop", QuizTypeNonStop{}, "nonStopQuiz"},
        {"correctionWork", QuizTypeCorrectionWork(failed, false), "regular"},
    };
    for (const LayoutCase &layout : large) {
        for (const QSize size : {QSize(480, 800), QSize(1440, 900)}) {
            SCOPED_TRACE(std::string(layout.name) + " " + std::to_string(size.width()));
            open(layout.type, size);
            ASSERT_EQ(f.running().examQuestions.size(), kQuestions);
            ASSERT_EQ(holders()->quiz()->uiType(), layout.uiType);
            const QSet<QString> names = shownNames();
            int pages = 0;
            int numbers = 0;
            for (int i = 0; i < kQuestions; ++i) {
                pages += names.contains(QStringLiteral("questionPage%1").arg(i));
                numbers += names.contains(QStringLiteral("numberCell%1").arg(i))
                    || names.contains(QStringLiteral("gridCell%1").arg(i));
            }
            EXPECT_LE(pages, 2);
            EXPECT_LT(numbers, 200);
            EXPECT_EQ(find(QStringLiteral("questionText")).size(), 1);

            const QuestionId first = f.running().currentQuestionId;
            QQuickItem *shown = one(QStringLiteral("questionPage0"));
            click(tileOf(shown ? shown : page.get(), 2));
            ASSERT_TRUE(settled([&] { return f.running().examQuestions.at(0).answerId == 2; }));
            QQuickItem *wrong = tileOf(shown ? shown : page.get(), 2);
            ASSERT_TRUE(wrong);
            EXPECT_TRUE(sameColour(wrong->property("color").value<QColor>(), colour("background.error")));
            click(one(QStringLiteral("questionText")));
            EXPECT_TRUE(settled([&] { return f.running().currentQuestionId != first; }));
        }
    }
}

TEST_P(QuizScreenViewsTest, EveryLayoutShowsTheQuestionsPicture)
{
    QList<Question> pictured;
    for (const Question &question : longQuestions(f.course, 200))
        pictured.append(Question(question.id(), question.number(), question.text(), question.answers(),
                                 QStringLiteral("qrc:/assets/profile/avatar.svg")));
    f.questions.setCourse(f.course, pictured);
    for (const LayoutCase &layout : layouts) {
        open(layout.type, QSize(1440, 900));
        EXPECT_TRUE(one(QStringLiteral("questionImage"))) << layout.name;
    }
}

// On the last question of the full mock exam "Назад", "Завершить" and the favourite pill stand apart, inside the page.
TEST_P(QuizScreenViewsTest, TheLastQuestionsButtonsDoNotOverlap)
{
    for (const QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1440, 900)}) {
        SCOPED_TRACE(size.width());
        open(QuizTypeVelmoraExam{}, size);
        const int last = static_cast<int>(f.running().examQuestions.size()) - 1;
        holders()->numbers()->selectQuestion(last);
        ASSERT_TRUE(settled([&] { return onQuestion(last) && pagerMisstep().isEmpty(); }))
            << pagerMisstep().toStdString();
        QQuickItem *shown = one(QStringLiteral("questionPage%1").arg(last));
        QList<QRectF> areas;
        for (const char *name : {"backButton", "forwardButton", "favoritePill"}) {
            QQuickItem *button = one(QString::fromLatin1(name), shown);
            ASSERT_TRUE(button) << name;
            areas << button->mapRectToItem(shown, {0, 0, button->width(), button->height()});
            EXPECT_GE(areas.last().left(), 0) << name;
            EXPECT_LE(areas.last().right(), shown->width()) << name;
        }
        EXPECT_EQ(one(QStringLiteral("forwardButton"), shown)->property("text").toString(), "Завершить");
        for (int a = 0; a < areas.size(); ++a) {
            for (int b = a + 1; b < areas.size(); ++b)
                EXPECT_FALSE(areas[a].intersects(areas[b])) << a << " and " << b;
        }
        QQuickItem *scroll = one(QStringLiteral("questionScroll"), shown);
        scroll->setProperty("contentY", std::max(0.0, scroll->property("contentHeight").toReal() - scroll->height()));
        shoot(QStringLiteral("realExam_last"));
    }
}

struct PagerResizeCase {
    const char *name;
    QuizType type;
    // The window sizes in turn; between two of them a number may be tapped.
    std::vector<QSize> sizes;
};

const PagerResizeCase pagerResizeCases[] = {
    {"fullMockExamLarge", QuizTypeVelmoraExam{}, {{800, 600}, {1440, 900}, {1013, 677}, {800, 600}, {1287, 733}}},
    {"fullMockExamSmall", QuizTypeVelmoraExam{}, {{480, 800}, {360, 640}, {799, 600}, {523, 701}, {480, 800}}},
    {"fullMockExamAcrossLayouts", QuizTypeVelmoraExam{}, {{800, 600}, {799, 600}, {1440, 900}, {480, 800}}},
    {"regularLarge", QuizTypeRare{}, {{800, 600}, {1440, 900}, {1013, 677}, {800, 600}}},
    {"regularSmall", QuizTypeRare{}, {{480, 800}, {360, 640}, {799, 600}, {523, 701}}},
};

// Resizing the window keeps the question in view, whether or not a number was tapped before.
TEST_P(QuizScreenViewsTest, ThePagerKeepsTheCurrentQuestionThroughResizes)
{
    for (const PagerResizeCase &resizes : pagerResizeCases) {
        SCOPED_TRACE(resizes.name);
        open(resizes.type, resizes.sizes.front());
        // A regular quiz pages only up to the first unanswered question.
        for (int answered = 0; answered < 6; ++answered)
            f.answer(f.running().examQuestions.at(answered).question.id().id, 1);
        holders()->pager()->selectQuestion(2);
        ASSERT_TRUE(settled([&] { return pagerMisstep().isEmpty(); })) << pagerMisstep().toStdString();

        for (size_t step = 0; step < resizes.sizes.size(); ++step) {
            const QSize size = resizes.sizes[step];
            resize(size);
            EXPECT_TRUE(settled([&] { return pagerMisstep().isEmpty(); }))
                << size.width() << "x" << size.height() << ": " << pagerMisstep().toStdString();
            // Every other size, a tap on a number before the next resize.
            if (step % 2 == 1)
                continue;
            const int target = holders()->pager()->currentIndex() == 4 ? 1 : 4;
            click(numberOf(target));
            EXPECT_TRUE(settled([&] { return onQuestion(target) && pagerMisstep().isEmpty(); }))
                << size.width() << "x" << size.height() << ", number " << target + 1 << ": "
                << pagerMisstep().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, QuizScreenViewsTest, ::testing::Values(false, true),
                         [](const auto &info) { return std::string(info.param ? "dark" : "light"); });

} // namespace
