// Taps on the real pages as the program stacks them, over the large course (20,000 questions in 200
// blocks, 2,000 clinical cases, 100 practice stations) installed from a local fake server, in a 1440 x 900
// window (800 x 600 with --small-window): a wrong answer in non-stop and in a block's training with the Тесты tab made
// under the quiz, each followed by the tap that brings the next question; the Тесты tab's "Все" filter after
// "Пройденные" (which shows no block on a new course), bringing back its cards; a star and the diagnoses switch on the
// clinical cases tab, and the tab's first visit; keystrokes of the question search with their results shown, over
// texts and over questions with pictures; a station's test opened; the first visit of the Режимы, Практика and
// Профиль tabs and switches between them once visited; a star right after the window became active again; the
// detailed results of a finished 100-question block training ("Ошибки", "Все", a jump by the number grid); the full
// mock exam's answer, "Далее" and grid jump. Each tap is a mouse click (a key for the search) timed from the input to
// the first frame that shows its result, with the longest time the UI thread gave no turn to a heartbeat before that
// frame and in the settling after it. The bare side clicks a button of a bare Qt Quick window of the same size in the
// same process, which counts its clicks on screen, and, for the tab switches, switches that window between two
// full-size pages. What a tap clicks that lies below the fold (in the small window a question's last answers, its
// "Следующий" or "Далее", a number low in the grid) is first brought into the window by the wheel, untimed, as a person
// scrolls to it.
//
// Offscreen with the basic render loop and a keychain in memory by default. With --real-window it runs on the
// X server of $DISPLAY with the threaded render loop, software GL and the system's keychain, as the program on
// a machine without a GPU, and adds per tap the frames drawn and the CPU of the UI, render and rasteriser
// threads (tools/bench/taps/real_window.sh starts a server and a window manager for it).
//
//   build/ci/tools/bench/taps/taps_bench [--real-window] [--small-window] [repetitions]      (default 10)
#include "app_session.h"
#include "courses/screens/home/home_page.h"
#include "courses/screens/home/home_page_bloc.h"
#include "courses/screens/profile/profile_holders.h"
#include "courses/screens/search/search_questions_cubit.h"
#include "multicases/screens/lists/multi_cases_home_large_cubit.h"
#include "profile_sections.h"
#include "quiz/screens/quiz/questions_pager_cubit.h"
#include "quiz/screens/quiz/quiz_page_holders.h"
#include "quiz/screens/quiz/single_question_cubit.h"
#include "served_content.h"
#include "support/settle.h"
#include "support/view_probes.h"
#include "tap_timer.h"
#include "user_steps.h"
#include "window_platform.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <valgrind/callgrind.h>

namespace {

using namespace std::chrono_literals;
using tavrimo::Route;

const QSize kWindowSize(1440, 900);
// The smallest window the program supports, where the large layout is narrowest.
const QSize kSmallWindowSize(800, 600);
// The frames a station's test draws while its pages are made come within this after its first one.
constexpr auto kStationSettling = 4s;

// What a tap is set against: the bare window's button, or its switch between two full-size pages.
enum class Baseline { button, pageSwitch };

struct Samples {
    Baseline baseline = Baseline::button;
    std::vector<double> result;
    std::vector<double> block;
    std::vector<double> laterBlock;
    std::vector<double> frames;
    std::vector<double> lastFrame;
    std::vector<double> uiCpu;
    std::vector<double> renderCpu;
    std::vector<double> rasteriserCpu;

    void add(const TapTime &time)
    {
        result.push_back(time.resultMs);
        block.push_back(time.blockMs);
        laterBlock.push_back(time.laterBlockMs);
        frames.push_back(time.frames);
        lastFrame.push_back(time.lastFrameMs);
        uiCpu.push_back(time.cpu.uiMs);
        renderCpu.push_back(time.cpu.renderMs);
        rasteriserCpu.push_back(time.cpu.rasteriserMs);
    }
};

QPoint centreOf(const QQuickItem &item)
{
    return item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint();
}

// A mouse click at the item's centre through the window, as a person gives it.
void press(QQuickWindow &window, QQuickItem &item)
{
    const QPoint centre = centreOf(item);
    QTest::mouseMove(&window, centre);
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre);
}

// The question card whose top is highest among those the list shows (a card partly scrolled out counts).
const QQuickItem *topCardOf(QQuickItem &list)
{
    const qreal top = list.mapToScene(QPointF()).y();
    const QQuickItem *topmost = nullptr;
    const auto sceneTop = [](const QQuickItem *item) { return item->mapToScene(QPointF()).y(); };
    testing_support::shownItemWhere(&list, [&](const QQuickItem *item) {
        if (item->objectName().startsWith(QLatin1String("question_"))
            && item->mapToScene(QPointF(0, item->height())).y() > top
            && (!topmost || sceneTop(item) < sceneTop(topmost)))
            topmost = item;
        return false;
    });
    return topmost;
}

// Whether a click at the item's centre lands in the window: a centre on the window's bottom or right edge does not.
bool inWindow(const QQuickWindow &window, const QQuickItem &item)
{
    return QRect(QPoint(), window.size()).contains(centreOf(item));
}

// Brings `item` into the window as a person does, by the wheel over the view it scrolls in: in a small window a
// page's lower part (a question's last answers, its "Следующий") lies below the fold.
void reach(QQuickWindow &window, QQuickItem &item, const char *what)
{
    // In its view's sight first (an item in the window may lie under the part of the page its view is clipped by);
    // the wheel stops once the centre is within the view, which leaves a centre on the window's edge outside it.
    bool reached = testing_support::wheelIntoView(window, &item);
    for (int notch = 0; reached && notch < 3 && !inWindow(window, item); ++notch) {
        QQuickItem *view = testing_support::scrollViewAround(&item);
        reached = view && testing_support::turnWheel(window, view, centreOf(item).y() < 0);
    }
    if (!reached || !inWindow(window, item))
        throw std::runtime_error(std::string("no way to the ") + what + " on screen");
}

// The shown item for which `matches` holds, never one on a pager's neighbouring page (in a small window that page
// lies partly in the window, under the number grid): one in the window, else one the wheel brings into it.
QQuickItem &shownIn(QQuickWindow &window, QQuickItem *root, const std::function<bool(const QQuickItem &)> &matches,
                    const char *what)
{
    const auto inSight = [&](const QQuickItem *item) { return matches(*item) && testing_support::acrossInSight(item); };
    QQuickItem *found = testing_support::shownItemWhere(
        root, [&](const QQuickItem *item) { return inSight(item) && inWindow(window, *item); });
    if (!found) {
        found = testing_support::shownItemWhere(root, inSight);
        if (!found)
            throw std::runtime_error(std::string("no ") + what + " on screen");
        reach(window, *found, what);
    }
    return *found;
}

void settle(e2e::AppSession &session)
{
    if (!testing_support::settleRoutes(session.window(), session.navigator()))
        throw std::runtime_error("the window never settled");
}

// The baseline: a window with a button that counts its clicks on screen and one that switches between two
// full-size pages, at once, as a bare Qt Quick program would.
class BareWindow {
public:
    explicit BareWindow(QSize size)
    {
        QQmlComponent component(&m_engine);
        component.setData(
            "import QtQuick\n"
            "Rectangle {\n"
            "    property int taps: 0\n"
            "    property int page: 0\n"
            "    color: 'white'\n"
            "    component Button: Rectangle {\n"
            "        property alias text: label.text\n"
            "        signal clicked()\n"
            "        width: 200; height: 48; radius: 8; color: 'steelblue'\n"
            "        Text { id: label; anchors.centerIn: parent }\n"
            "        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }\n"
            "    }\n"
            "    component Page: Rectangle {\n"
            "        property string title\n"
            "        x: 240; width: parent.width - 240; height: parent.height\n"
            "        Text { x: 32; y: 32; font.pixelSize: 28; text: title }\n"
            "        Grid {\n"
            "            x: 32; y: 96; columns: 3; spacing: 16\n"
            "            Repeater {\n"
            "                model: 9\n"
            "                Rectangle {\n"
            "                    required property int index\n"
            "                    width: 360; height: 200; radius: 16; color: 'white'; border.color: 'gray'\n"
            "                    Text { x: 16; y: 16; text: title + ', карточка ' + (index + 1) }\n"
            "                }\n"
            "            }\n"
            "        }\n"
            "    }\n"
            "    Page { objectName: 'page0'; visible: page === 0; color: 'whitesmoke'; title: 'Первая' }\n"
            "    Page { objectName: 'page1'; visible: page === 1; color: 'lavender'; title: 'Вторая' }\n"
            "    Column {\n"
            "        x: 20; y: 32; spacing: 16\n"
            "        Button { objectName: 'button'; text: 'Нажатий: ' + taps; onClicked: taps++ }\n"
            "        Button { objectName: 'pageSwitch'; text: 'Страница'; onClicked: page = 1 - page }\n"
            "    }\n"
            "}\n",
            QUrl());
        m_page.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_page)
            throw std::runtime_error(component.errorString().toStdString());
        m_page->setParentItem(m_window.contentItem());
        m_page->setSize(size);
        m_window.resize(size);
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window) || !testing_support::settle(m_window))
            throw std::runtime_error("the bare window never showed");
    }

    TapTime tap(Baseline baseline)
    {
        const char *property = baseline == Baseline::button ? "taps" : "page";
        const char *name = baseline == Baseline::button ? "button" : "pageSwitch";
        QQuickItem &button = *testing_support::shownItem(m_page.get(), QString::fromLatin1(name));
        const int before = m_page->property(property).toInt();
        return m_timer.time([&] { press(m_window, button); },
                            [&] { return m_page->property(property).toInt() != before; });
    }

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_page;
    TapTimer m_timer{m_window};
};

// The quiz page's layouts the taps answer in: the pager (a block's training) or one question at a time
// (non-stop), each with its own holder.
enum class QuizLayout { pager, singleQuestion };

// The question the quiz page shows now, as its layout's holder tells.
struct ShownQuestion {
    // A question is on screen.
    std::function<bool()> shown;
    // Taken before the tap: whether the question in view then shows its answer.
    std::function<std::function<bool()>()> answered;
    // Taken before the tap: whether the next question shows, not yet answered.
    std::function<std::function<bool()>()> nextShown;
    // What a person taps to move on from an answered question: the pager's "Следующий", the single question
    // itself.
    QString next;
};

ShownQuestion shownQuestionOf(tavrimo::QuizPageHolders &holders, QuizLayout layout)
{
    if (layout == QuizLayout::pager) {
        tavrimo::QuestionsPagerCubit &pager = *holders.pager();
        return {[&pager] { return pager.currentIndex() >= 0; },
                [&pager]() -> std::function<bool()> {
                    const int page = pager.currentIndex();
                    return [&pager, page] { return pager.state().questions.at(page).isAnswered(); };
                },
                [&pager]() -> std::function<bool()> {
                    const int page = pager.currentIndex();
                    return [&pager, page] {
                        return pager.currentIndex() == page + 1 && !pager.state().questions.at(page + 1).isAnswered();
                    };
                },
                QStringLiteral("nextButton")};
    }
    tavrimo::SingleQuestionCubit &single = *holders.singleQuestion();
    return {[&single] { return single.hasQuestion(); },
            [&single]() -> std::function<bool()> { return [&single] { return single.isAnswered(); }; },
            [&single]() -> std::function<bool()> {
                return [&single] { return single.hasQuestion() && !single.isAnswered(); };
            },
            QStringLiteral("questionText")};
}

class Taps {
public:
    Taps(e2e::AppSession &session, int repetitions) : m_session(session), m_repetitions(repetitions) {}

    // Wrong answers in the quiz now open, each followed by the timed tap that brings the next question.
    void wrongAnswers(const char *name, QuizLayout layout, const char *nextName)
    {
        Route &route = m_session.waitForPage(QStringLiteral("QuizPage"));
        const ShownQuestion question = shownQuestionOf(m_session.holderOn<tavrimo::QuizPageHolders>(route), layout);
        e2e::waitUntil(question.shown, QStringLiteral("the quiz's first question"));
        for (int i = 0; i < m_repetitions; ++i) {
            settle(m_session);
            const tavrimo::QuizStateInProgress quiz = e2e::runningQuiz(m_session);
            const int wrong = e2e::answerOf(quiz, quiz.currentQuestionId, false);
            QQuickItem &tile = shownIn(
                window(), window().contentItem(),
                [wrong](const QQuickItem &item) {
                    return item.property("answer").toMap().value(QStringLiteral("id")).toInt() == wrong;
                },
                "wrong answer's tile");
            tap(name, tile, question.answered());
            settle(m_session);
            QQuickItem &next = shownIn(
                window(), window().contentItem(),
                [&](const QQuickItem &item) { return item.objectName() == question.next; }, "way to the next question");
            tap(nextName, next, question.nextShown());
        }
        e2e::leaveToHome(m_session);
    }

    void nonStop()
    {
        showTestsTab();
        e2e::startMode(m_session, QStringLiteral("Нон-стоп"));
        wrongAnswers("wrong answer, non-stop", QuizLayout::singleQuestion, "non-stop, next question");
    }

    void blockTraining()
    {
        showTestsTab();
        e2e::trainBlock(m_session, 1);
        wrongAnswers("wrong answer, block training", QuizLayout::pager, "block training, next question");
    }

    void cases()
    {
        // From the Тесты tab with its blocks shown: run alone, right after the start, the step would otherwise
        // count that tab's load in the cases tab's first visit.
        showTestsTab();
        Route &home = m_session.waitForPage(QStringLiteral("HomePageView"));
        QQuickItem &tab = m_session.waitForShown(QStringLiteral("Задачи"));
        settle(m_session);
        tap("cases tab, first visit", tab, [&] {
            return testing_support::shownItemWhere(window().contentItem(), [](const QQuickItem *item) {
                return item->objectName().startsWith(QLatin1String("caseCell_"));
            });
        });
        auto &cases =
            m_session.waitForHolderInPage<tavrimo::MultiCasesHomeLargeCubit>(home, QStringLiteral("the cases tab"));
        for (int i = 0; i < m_repetitions; ++i)
            starACase(cases, "cases tab, star", [] {});
        for (int i = 0; i < m_repetitions; ++i) {
            settle(m_session);
            QQuickItem &row = m_session.waitForShown(QStringLiteral("diagnosesSwitch"));
            QQuickItem &toggle = shownIn(
                window(), &row, [](const QQuickItem &item) { return item.inherits("QQuickSwitch"); }, "switch");
            const bool before = cases.showDiagnosis();
            tap("cases tab, diagnoses switch", toggle, [&] { return cases.showDiagnosis() != before; });
        }
    }

    // The same star, the window having just become active again (the user came back from another program
    // and clicks at once): the work the return starts must not hold the tap's frame.
    void returnToWindow()
    {
        Route &home = m_session.waitForPage(QStringLiteral("HomePageView"));
        // The tab is offered once the course's cases are in: by its item, as a person reaches it.
        m_session.click(QStringLiteral("Задачи"));
        auto &cases =
            m_session.waitForHolderInPage<tavrimo::MultiCasesHomeLargeCubit>(home, QStringLiteral("the cases tab"));
        for (int i = 0; i < m_repetitions; ++i)
            starACase(cases, "star right after a return to the window", [&] { m_session.returnToWindow(); });
    }

    // Each tab's first visit from the Тесты tab, by its item in the sidebar, until its content shows. Runs
    // before the steps that open these tabs.
    void tabs()
    {
        const std::pair<const char *, const char *> visits[] = {
            {"Режимы", "mode_0"}, {"Практика", "station1"}, {"Профиль", "settings"}};
        for (const auto &[tab, content] : visits) {
            showTestsTab();
            QQuickItem &item = m_session.waitForShown(QString::fromUtf8(tab));
            const QString contentName = QString::fromLatin1(content);
            tap(std::string("first visit, ") + tab, item,
                [&] { return testing_support::shownItem(window().contentItem(), contentName) != nullptr; });
        }
    }

    // Switches between tabs visited before, by their items in the sidebar, until the new tab's content shows: what
    // a switch draws, against the bare window's page switch.
    void tabSwitches()
    {
        const std::pair<const char *, const char *> cycle[] = {
            {"Режимы", "mode_0"}, {"Практика", "station1"}, {"Профиль", "settings"}, {"Тесты", "block_0"}};
        showTestsTab();
        for (const auto &[tab, content] : cycle) {
            m_session.click(QString::fromUtf8(tab));
            m_session.waitForShown(QString::fromLatin1(content));
        }
        for (int i = 0; i < m_repetitions; ++i) {
            const auto &[tab, content] = cycle[i % std::size(cycle)];
            settle(m_session);
            QQuickItem &item = m_session.waitForShown(QString::fromUtf8(tab));
            const QString contentName = QString::fromLatin1(content);
            tap(
                "tab switch", item,
                [&] { return testing_support::shownItem(window().contentItem(), contentName) != nullptr; }, 400ms,
                Baseline::pageSwitch);
        }
    }

    // Each part of the Профиль tab's body made alone over the visited tab, from its making to its first frame: what
    // the tab's first visit spends on each, without the first use of its fonts, pictures and types.
    void profileSections()
    {
        showTestsTab();
        Route &home = m_session.waitForPage(QStringLiteral("HomePageView"));
        m_session.click(QStringLiteral("Профиль"));
        QQuickItem &grid = m_session.waitForShown(QStringLiteral("settings"));
        auto &holders = m_session.waitForHolderInPage<tavrimo::ProfileHolders>(home, QStringLiteral("the profile"));
        ProfileSections sections(*qmlEngine(m_session.pageItem(home)), holders, grid);
        for (const ProfileSections::Section &section : sections.all()) {
            std::unique_ptr<QQuickItem> made;
            for (int i = 0; i < m_repetitions; ++i) {
                settle(m_session);
                measure(
                    "profile section, " + section.name, [&] { made = sections.make(section, *window().contentItem()); },
                    [&] { return made != nullptr; });
                sections.count(section, *made);
                made.reset();
            }
        }
        sections.print();
    }

    // The detailed results of a finished block training (100 questions, a third answered wrongly): the
    // "Ошибки" and "Все" filters in turn, then jumps by the number grid.
    void quizResults()
    {
        showTestsTab();
        e2e::trainBlock(m_session, 1);
        tavrimo::QuestionsPagerCubit &pager = e2e::waitForQuizPager(m_session);
        QSet<int> wrong;
        for (int position = 1; position < 100; position += 3)
            wrong.insert(position);
        e2e::answerAll(m_session, pager, wrong);
        m_session.waitForPage(QStringLiteral("QuizResultsPage"));
        m_session.click(QStringLiteral("Посмотреть ответы"));
        m_session.waitForPage(QStringLiteral("DetailedResultsPage"));
        QQuickItem *list = &m_session.waitForShown(QStringLiteral("questionsList"));
        // Question 1 was answered rightly, question 2 wrongly: the card at the top of the list tells the filter.
        const auto shows = [list](const char *name) {
            return [list, name] {
                const QQuickItem *card = topCardOf(*list);
                return card && card->objectName() == QLatin1String(name);
            };
        };
        for (int i = 0; i < m_repetitions; ++i) {
            settle(m_session);
            QQuickItem &mistakes = m_session.waitForShown(QStringLiteral("Ошибки"));
            tap("results, Ошибки", mistakes, shows("question_1"));
            settle(m_session);
            QQuickItem &all = m_session.waitForShown(QStringLiteral("Все"));
            tap("results, Все", all, shows("question_0"));
        }
        for (int i = 0; i < m_repetitions; ++i) {
            settle(m_session);
            QQuickItem &cell = m_session.waitForShown(QStringLiteral("gridCell%1").arg(i % 2 ? 20 : 60));
            const qreal before = list->property("contentY").toReal();
            tap("results, grid jump", cell, [&] { return list->property("contentY").toReal() != before; });
        }
        e2e::leaveToHome(m_session);
    }

    // The full mock exam over the course: an answer, "Далее" and a jump by the number grid, in turn.
    void mockExam()
    {
        showTestsTab();
        e2e::startExam(m_session, QStringLiteral("Аккредитация"));
        tavrimo::QuestionsPagerCubit &pager = e2e::waitForQuizPager(m_session);
        for (int i = 0; i < m_repetitions; ++i) {
            settle(m_session);
            const tavrimo::QuizStateInProgress quiz = e2e::runningQuiz(m_session);
            const int answer = e2e::answerOf(quiz, quiz.currentQuestionId, true);
            QQuickItem &tile = shownIn(
                window(), window().contentItem(),
                [answer](const QQuickItem &item) {
                    return item.property("answer").toMap().value(QStringLiteral("id")).toInt() == answer;
                },
                "answer's tile");
            const int page = pager.currentIndex();
            tap("mock exam, answer", tile, [&pager, page] { return pager.state().questions.at(page).isAnswered(); });

            settle(m_session);
            QQuickItem &forward = m_session.waitForShown(QStringLiteral("forwardButton"));
            tap("mock exam, Далее", forward, [&pager, page] { return pager.currentIndex() == page + 1; });

            settle(m_session);
            // Forward and back in turn, so the numbers stay among the grid's first rows.
            const int target = i % 2 ? page - 6 : page + 8;
            QQuickItem &cell = shownIn(
                window(), window().contentItem(),
                [name = QStringLiteral("gridCell%1").arg(target)](const QQuickItem &item) {
                    return item.objectName() == name;
                },
                "number in the grid");
            tap("mock exam, grid jump", cell, [&pager, target] { return pager.currentIndex() == target; });
        }
        e2e::leaveToHome(m_session);
    }

    void blocksFilter()
    {
        showTestsTab();
        for (int i = 0; i < m_repetitions; ++i) {
            m_session.click(QStringLiteral("Пройденные"));
            e2e::waitUntil(
                [&] { return !testing_support::shownItem(window().contentItem(), QStringLiteral("block_0")); },
                QStringLiteral("no block left"));
            settle(m_session);
            QQuickItem &all = m_session.waitForShown(QStringLiteral("Все"));
            tap("blocks filter, all", all, [&] {
                return testing_support::shownItem(window().contentItem(), QStringLiteral("block_0")) != nullptr;
            });
        }
    }

    // "Вопрос 12" finds some thousand questions, "Вопрос 123" about a hundred: the keystrokes go between them.
    void search() { searchKeystrokes("search keystroke", QStringLiteral("Вопрос 12"), QStringLiteral("3")); }

    // "00" and "000" find questions by their numbers, among them many of the questions with a picture (every
    // 50th has one).
    void searchPictures() { searchKeystrokes("search keystroke, pictures", QStringLiteral("00"), QStringLiteral("0")); }

    void stationTests()
    {
        // The tabs are offered once the course is in.
        showTestsTab();
        Route &home = m_session.waitForPage(QStringLiteral("HomePageView"));
        m_session.holderOn<tavrimo::HomePage>(home).bloc()->selectTab(tavrimo::HomePages::practice);
        for (int i = 0; i < m_repetitions; ++i) {
            m_session.click(QStringLiteral("station%1").arg(1 + i));
            m_session.waitForPage(QStringLiteral("PracticeStationPage"));
            QQuickItem &start = m_session.waitForShown(QStringLiteral("Тест по станции"));
            settle(m_session);
            tap(
                "station test opened", start,
                [&] {
                    // The pager shows its current page with the page's question made.
                    QQuickItem *page = m_session.pageItem(*m_session.navigator().top());
                    return page && testing_support::shownItemWhere(page, [](const QQuickItem *item) {
                               auto *current = item->property("currentItem").value<QQuickItem *>();
                               return item->objectName() == QLatin1String("pager") && current
                                   && testing_support::shownItem(current, QStringLiteral("questionLine"));
                           });
                },
                kStationSettling);
            m_session.navigator().popUntil([](const Route &route) { return route.name() == QLatin1String("/home"); });
            settle(m_session);
        }
    }

    const std::map<std::string, Samples> &samples() const { return m_samples; }

    // Times a click on `item`, which the wheel brings into the window first where it lies below the fold.
    void tap(const std::string &name, QQuickItem &item, const std::function<bool()> &shown,
             std::chrono::milliseconds settling = 400ms, Baseline baseline = Baseline::button)
    {
        reach(window(), item, name.c_str());
        measure(
            name, [&] { press(window(), item); }, shown, settling, baseline);
    }

    // Times one tap into the samples of `name`.
    void measure(const std::string &name, const std::function<void()> &input, const std::function<bool()> &shown,
                 std::chrono::milliseconds settling = 400ms, Baseline baseline = Baseline::button)
    {
        try {
            Samples &samples = m_samples[name];
            samples.baseline = baseline;
            CALLGRIND_START_INSTRUMENTATION;
            samples.add(m_timer.time(input, shown, settling));
            CALLGRIND_STOP_INSTRUMENTATION;
            CALLGRIND_DUMP_STATS_AT(name.c_str());
        } catch (const std::exception &error) {
            throw std::runtime_error(name + ": " + error.what());
        }
    }

private:
    QQuickWindow &window() { return m_session.window(); }

    // Keystrokes of the question search after `query`, narrowing by `added` and widening again by a backspace in
    // turn, each until its results are in the list.
    void searchKeystrokes(const std::string &name, const QString &query, const QString &added)
    {
        showTestsTab();
        m_session.click(QStringLiteral("searchButton"));
        Route &route = m_session.waitForPage(QStringLiteral("SearchQuestionsPage"));
        auto &search = m_session.holderOn<tavrimo::SearchQuestionsCubit>(route);
        m_session.click(QStringLiteral("searchPill"));
        testing_support::typeText(window(), query);
        e2e::waitUntil([&] { return search.cells()->rowCount() > 0; }, QStringLiteral("the first results"));
        for (int i = 0; i < m_repetitions; ++i) {
            settle(m_session);
            const bool narrowing = i % 2 == 0;
            const int before = search.cells()->rowCount();
            measure(
                name,
                [&] {
                    if (narrowing)
                        testing_support::typeText(window(), added);
                    else
                        QTest::keyClick(&window(), Qt::Key_Backspace);
                },
                [&] {
                    // Shown once the list shows them: a new search's cards wait for the pictures in view.
                    QQuickItem *list =
                        testing_support::shownItem(m_session.pageItem(route), QStringLiteral("questionsList"));
                    return search.cells()->rowCount() != before && list && list->opacity() > 0;
                });
        }
        e2e::leaveToHome(m_session);
    }

    // A case's star in view, `before` just ahead of the click. The star itself must be in the window: in a small
    // window the lowest case in view may show its card but not its star.
    void starACase(tavrimo::MultiCasesHomeLargeCubit &cases, const std::string &name,
                   const std::function<void()> &before)
    {
        // The topic's pane comes a few frames after the tab.
        e2e::waitUntil([&] { return testing_support::shownItem(window().contentItem(), QStringLiteral("caseStar")); },
                       QStringLiteral("a case's star"));
        settle(m_session);
        QQuickItem &star = shownIn(
            window(), window().contentItem(),
            [](const QQuickItem &item) { return item.objectName() == QLatin1String("caseStar"); }, "case's star");
        const int count = cases.favoritesCount();
        measure(
            name,
            [&] {
                before();
                press(window(), star);
            },
            [&] { return cases.favoritesCount() != count; });
    }

    void showTestsTab()
    {
        Route &home = m_session.waitForPage(QStringLiteral("HomePageView"));
        m_session.holderOn<tavrimo::HomePage>(home).bloc()->selectTab(tavrimo::HomePages::tests);
        m_session.waitForShown(QStringLiteral("block_0"));
        settle(m_session);
    }

    e2e::AppSession &m_session;
    int m_repetitions;
    TapTimer m_timer{m_session.window()};
    std::map<std::string, Samples> m_samples;
};

// The bare window's samples, by what they are set against.
using BareSamples = std::map<Baseline, Samples>;

void print(const char *name, const Samples &samples, const Samples &bare, bool withThreads)
{
    const double bareResult = median(bare.result);
    std::printf("%-38s %4zu %9.1f %9.1f %9.1f %9.1f %9.1f %8.2f %8.2f", name, samples.result.size(),
                median(samples.result), worst(samples.result), median(samples.block), worst(samples.block),
                worst(samples.laterBlock), median(samples.result) / bareResult, median(samples.block) / bareResult);
    if (withThreads) {
        const auto ratio = [](const std::vector<double> &tap, const std::vector<double> &bare) {
            return median(bare) > 0 ? median(tap) / median(bare) : 0.0;
        };
        std::printf(" %6.0f %8.1f %8.1f %8.1f %8.1f %8.2f %8.2f", median(samples.frames), median(samples.lastFrame),
                    median(samples.uiCpu), median(samples.renderCpu), median(samples.rasteriserCpu),
                    ratio(samples.renderCpu, bare.renderCpu), ratio(samples.rasteriserCpu, bare.rasteriserCpu));
    }
    std::printf("\n");
}

void printTable(int repetitions, const BareSamples &bare, const std::map<std::string, Samples> &taps, bool withThreads)
{
    std::printf("%d repetitions; ms; the block is the longest time the UI thread gave no turn to a 4 ms "
                "heartbeat, up to the result's frame (median, worst) and in the settling after it (worst); "
                "ratios: the median result and the median block against the bare window's median result%s\n",
                repetitions,
                withThreads ? "; from the input to the settling's end, the median frames drawn, the time of the last "
                              "one, and the median CPU of the UI, render and rasteriser threads, the last two also "
                              "against the bare window's"
                            : "");
    std::printf("%-38s %4s %9s %9s %9s %9s %9s %8s %8s", "tap", "n", "result", "worst", "block", "worst", "later",
                "result/b", "block/b");
    if (withThreads)
        std::printf(" %6s %8s %8s %8s %8s %8s %8s", "frames", "last", "ui cpu", "render", "raster", "render/b",
                    "raster/b");
    std::printf("\n");
    const Samples &button = bare.at(Baseline::button);
    const Samples &pageSwitch = bare.at(Baseline::pageSwitch);
    print("bare window button", button, button, withThreads);
    print("bare window page switch", pageSwitch, pageSwitch, withThreads);
    for (const auto &[name, samples] : taps)
        print(name.c_str(), samples, bare.at(samples.baseline), withThreads);
    std::printf("targets: every block at most 16 ms (median), 32 ms (worst); the station test's result within "
                "100 ms and no later block over 32 ms; the cases tab's first visit within 100 ms; a tab switch's "
                "render and rasteriser CPU within 2x the bare page switch's\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    const bool realWindow = tavrimo::realWindowAsked(argc, argv);
    const QSize windowSize = tavrimo::flagGiven(argc, argv, "--small-window") ? kSmallWindowSize : kWindowSize;
    // Offscreen, the frames are drawn on the UI thread, where the heartbeat sees them.
    tavrimo::useWindowPlatform(realWindow);
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    const char *const *count =
        std::find_if(argv + 1, argv + argc, [](const char *argument) { return argument[0] != '-'; });
    const int repetitions = count != argv + argc ? std::max(1, std::atoi(*count)) : 10;
    e2e::ServedContent served;
    if (!served.isReady())
        return 1;
    try {
        BareWindow bareWindow(windowSize);
        BareSamples bare{{Baseline::button, {}}, {Baseline::pageSwitch, {}}};
        e2e::AppSession::Options options{served.scratch.filePath(QStringLiteral("documents")), served.hostAndPort(),
                                         served.caFile()};
        options.systemKeychain = realWindow;
        e2e::AppSession session(std::move(options));
        session.start();
        e2e::pickCourse(session, QStringLiteral("Высшее медицинское образование"),
                        QStringLiteral("Терапия (полный банк)"));
        session.resize(windowSize);
        Taps taps(session, repetitions);
        const std::pair<const char *, void (Taps::*)()> steps[] = {
            {"tabs", &Taps::tabs},
            {"tab switches", &Taps::tabSwitches},
            {"profile sections", &Taps::profileSections},
            {"block training", &Taps::blockTraining},
            {"blocks filter", &Taps::blocksFilter},
            {"cases", &Taps::cases},
            {"return to the window", &Taps::returnToWindow},
            {"search", &Taps::search},
            {"search pictures", &Taps::searchPictures},
            {"station tests", &Taps::stationTests},
            {"non-stop", &Taps::nonStop},
            {"quiz results", &Taps::quizResults},
            {"mock exam", &Taps::mockExam},
        };
        const char *only = std::getenv("TAPS_ONLY");
        for (const auto &[name, step] : steps) {
            if (only && !QByteArray(only).split(',').contains(name))
                continue;
            std::fprintf(stderr, "taps_bench: %s\n", name);
            (taps.*step)();
            for (auto &[baseline, samples] : bare) {
                for (int i = 0; i < repetitions; ++i)
                    samples.add(bareWindow.tap(baseline));
            }
            // Each step's figures as it ends.
            printTable(repetitions, bare, taps.samples(), realWindow);
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "taps_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
