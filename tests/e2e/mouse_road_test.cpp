#include "e2e_fixture.h"

#include "app/services/app_services.h"
#include "app/startup/my_app.h"
#include "components/navigation/navigator.h"
#include "courses/screens/favorites/favorites_cubit.h"
#include "courses/screens/packs/question_cells_model.h"
#include "courses/screens/search/search_questions_cubit.h"
#include "domain/repositories/questions_repository.h"
#include "quiz/assembly/quiz_engine_assembly.h"
#include "quiz/screens/quiz/questions_pager_cubit.h"
#include "quiz/screens/quiz/quiz_cubit.h"
#include "quiz/screens/quiz/quiz_page_holders.h"
#include "quiz/screens/quiz/single_question_cubit.h"
#include "support/await.h"
#include "support/settle.h"
#include "support/view_probes.h"

#include <iostream>
#include <tuple>

namespace e2e {
namespace {

using namespace tavrimo;

// Runs the steps of a road one after another. A step fails with its name on a thrown error, a failed
// check or a QML warning it raised; the road then goes back to the course's home page and goes on.
class Road {
public:
    explicit Road(AppSession &session) : m_session(session) {}

    // False when the step failed.
    bool step(const std::string &name, const std::function<void()> &body)
    {
        SCOPED_TRACE("road step: " + name);
        const ::testing::TestResult &result = *::testing::UnitTest::GetInstance()->current_test_info()->result();
        const int partsBefore = result.total_part_count();
        const qsizetype warningsBefore = m_session.qmlWarnings().size();
        try {
            body();
        } catch (const std::exception &error) {
            ADD_FAILURE() << error.what();
        }
        const QStringList warnings = m_session.qmlWarnings().mid(warningsBefore);
        EXPECT_TRUE(warnings.isEmpty()) << "QML warnings:\n" << warnings.join(u'\n').toStdString();
        bool passed = true;
        for (int part = partsBefore; part < result.total_part_count(); ++part)
            passed = passed && !result.GetTestPartResult(part).failed();
        std::cout << "[   ROAD   ] " << (passed ? "passed " : "FAILED ") << name;
        if (!passed) {
            std::cout << ", the routes:";
            for (const auto &route : m_session.navigator().stack())
                std::cout << ' ' << route->name().toStdString();
        }
        std::cout << std::endl;
        if (!passed)
            backHome();
        return passed;
    }

private:
    // What a user gets to after a failure by leaving everything: the course's home page, no quiz.
    void backHome()
    {
        try {
            leaveToHome(m_session);
        } catch (const std::exception &error) {
            ADD_FAILURE() << error.what();
        }
    }

    AppSession &m_session;
};

// Clicks the tile of a right or a wrong answer to the question in view and waits until it is taken, or
// until the quiz ended on it.
void clickAnswer(AppSession &session, bool right)
{
    const QuizStateInProgress quiz = runningQuiz(session);
    const qsizetype index = quiz.indexOf(quiz.currentQuestionId);
    QString text;
    for (const Answer &answer : quiz.examQuestions.at(index).question.answers()) {
        if (answer.isCorrect() == right)
            text = answer.text();
    }
    if (text.isEmpty())
        throw std::runtime_error("The question in view has no such answer");
    // The tile's keyboard side names it by its answer.
    session.click(text);
    waitUntil(
        [&] {
            const QuizState state = session.app().quizEngine().quizStateRepository().currentState();
            const auto *running = std::get_if<QuizStateInProgress>(&state);
            return !running || running->examQuestions.at(index).isAnswered();
        },
        QStringLiteral("the clicked answer"));
}

// Waits for the quiz page of a quiz that runs.
QuizPageHolders &waitForQuiz(AppSession &session)
{
    auto &holders = session.holderOn<QuizPageHolders>(session.waitForPage(QStringLiteral("QuizPage")));
    waitUntil([&] { return quizRuns(session); }, QStringLiteral("the quiz"));
    return holders;
}

// Whether the quiz's layout shows one question at a time rather than a pager.
bool showsOneQuestion(QuizPageHolders &holders)
{
    const QString layout = holders.quiz()->uiType();
    return layout == QLatin1String("infinityQuiz") || layout == QLatin1String("nonStopQuiz");
}

// After an answer, what moves on to the next question in the quiz's layout. In a one-question layout the whole
// question moves on, save its picture, which opens the picture: a person taps the question's words.
QString moveOnButton(QuizPageHolders &holders)
{
    const QString layout = holders.quiz()->uiType();
    if (layout == QLatin1String("realExam"))
        return QStringLiteral("forwardButton");
    return showsOneQuestion(holders) ? QStringLiteral("questionText") : QStringLiteral("nextButton");
}

// Answers the questions from the one in view up to the last, which it leaves, as a tap on a tile does: through the
// page's holder, so that a long quiz's middle takes no walk of the mouse.
void answerUpToTheLast(AppSession &session, QuizPageHolders &holders)
{
    const auto current = [&] {
        const QuizStateInProgress quiz = runningQuiz(session);
        return std::pair{quiz, quiz.indexOf(quiz.currentQuestionId)};
    };
    for (auto [quiz, index] = current(); quiz.answeredCount() < quiz.examQuestions.size() - 1;
         std::tie(quiz, index) = current()) {
        if (!quiz.examQuestions.at(index).isAnswered()) {
            const int answer = answerOf(quiz, quiz.currentQuestionId, true);
            if (showsOneQuestion(holders))
                holders.singleQuestion()->answerQuestion(answer);
            else
                holders.pager()->answerQuestion(int(index), answer);
            waitUntil([&] { return current().first.examQuestions.at(index).isAnswered(); },
                      QStringLiteral("the answer given"));
        }
        if (showsOneQuestion(holders))
            holders.singleQuestion()->goToActualQuestion();
        else
            holders.pager()->goToActualQuestion();
        waitUntil(
            [&] {
                const auto [now, at] = current();
                return !now.examQuestions.at(at).isAnswered();
            },
            QStringLiteral("the next question"));
    }
}

// Answers rightly to the quiz's end: the first question by a click and the click that moves on, the last by a
// click, those between through the page's holder.
void answerToTheEnd(AppSession &session)
{
    QuizPageHolders &holders = waitForQuiz(session);
    clickAnswer(session, true);
    const QuizState state = session.app().quizEngine().quizStateRepository().currentState();
    const auto *running = std::get_if<QuizStateInProgress>(&state);
    // A quiz of one question ends on its answer.
    if (!running || running->answeredCount() == running->examQuestions.size())
        return;
    session.click(moveOnButton(holders));
    answerUpToTheLast(session, holders);
    clickAnswer(session, true);
}

// The end-of-quiz dialog's only button.
void seeResult(AppSession &session)
{
    session.click(QStringLiteral("button_Посмотреть результат"));
}

// The quiz modes of the Режимы tab: what a user does between the click on the mode's card and its results.
struct ModeRoad {
    const char *title;
    void (*toResults)(AppSession &);
};

const ModeRoad kModes[] = {
    {"Марафон",
     [](AppSession &session) {
         waitForQuiz(session);
         clickAnswer(session, false);
         seeResult(session);
     }},
    {"Ошибки",
     [](AppSession &session) {
         // The marathon's wrong answer is the one mistake.
         session.click(QStringLiteral("shortcut_1"));
         session.click(QStringLiteral("Решать"));
         answerToTheEnd(session);
     }},
    {"Спринт",
     [](AppSession &session) {
         // Time enough to answer every question.
         session.click(QStringLiteral("preset_20"));
         session.click(QStringLiteral("Решать"));
         answerToTheEnd(session);
     }},
    {"Аккредитация",
     [](AppSession &session) {
         waitForQuiz(session);
         clickAnswer(session, true);
         const qsizetype total = runningQuiz(session).examQuestions.size();
         session.click(QStringLiteral("gridCell%1").arg(total - 1));
         waitUntil(
             [&] {
                 return runningQuiz(session).currentQuestionId
                     == runningQuiz(session).examQuestions.last().question.id();
             },
             QStringLiteral("the last question"));
         // On the last question it reads "Завершить".
         session.click(QStringLiteral("forwardButton"));
         session.click(QStringLiteral("button_Завершить"));
     }},
    {"Редкие", [](AppSession &session) { answerToTheEnd(session); }},
    {"Общий", [](AppSession &session) { answerToTheEnd(session); }},
    {"Нон-стоп",
     [](AppSession &session) {
         answerToTheEnd(session);
         seeResult(session);
     }},
};

// From the results page: the detailed results with their filters and a star, then closed.
void lookThroughResults(AppSession &session)
{
    session.waitForPage(QStringLiteral("QuizResultsPage"));
    session.click(QStringLiteral("Посмотреть ответы"));
    session.waitForPage(QStringLiteral("DetailedResultsPage"));
    session.click(QStringLiteral("Ошибки"));
    session.click(QStringLiteral("Все"));
    session.waitForShown(QStringLiteral("favoriteButton"));
    session.click(*topmostStar(session));
    // The detailed results took the results' place: closing them goes home.
    session.click(QStringLiteral("closeBarButton"));
    session.waitForPage(QStringLiteral("HomePageView"));
}

// The whole road a new user takes, by mouse alone (keys only to type), in the smallest window: the
// catalogue and the download, each mode to its results and their details, the favourites, the search
// and the profile's dialogs. Every step fails by its name, and so does a QML warning it raised.
TEST_F(EndToEndTest, ANewUserTakesTheWholeRoadByMouseInTheSmallestWindow)
{
    AppSession session(options());
    session.start();
    session.resize({800, 600});
    Road road(session);

    ASSERT_TRUE(road.step("catalogue, section, course, download, home", [&] {
        pickCourseByMouse(session, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
    }));
    for (const ModeRoad &mode : kModes) {
        road.step(std::string("mode ") + mode.title + " to its results", [&] {
            session.click(QStringLiteral("Режимы"));
            session.click(QString::fromUtf8(mode.title));
            mode.toResults(session);
            lookThroughResults(session);
        });
    }
    road.step("favourites", [&] {
        session.click(QStringLiteral("Тесты"));
        session.click(QStringLiteral("Избранное"));
        // The detailed results' star made one favourite at least.
        auto &favourites = session.waitForHolderInPage<FavoritesLargeCubit>(
            session.waitForPage(QStringLiteral("HomePageView")), QStringLiteral("the favourites"));
        waitUntil([&] { return favourites.cells()->rowCount() > 0; }, QStringLiteral("the favourite questions"));
    });
    road.step("search", [&] {
        session.click(QStringLiteral("Поиск"));
        tavrimo::Route &page = session.waitForPage(QStringLiteral("SearchQuestionsPage"));
        session.click(QStringLiteral("searchField"));
        const QList<Question> questions =
            testing_support::await(session.services().questionsRepository().loadQuestions());
        // A word of the first question, as a user would remember it.
        QString word;
        for (const QChar c : questions.first().text()) {
            if (c.isLetter())
                word += c;
            else if (word.size() >= 4)
                break;
            else
                word.clear();
        }
        testing_support::typeText(session.window(), word);
        auto &search = session.holderOn<SearchQuestionsCubit>(page);
        waitUntil([&] { return search.cells()->rowCount() > 0; }, QStringLiteral("the questions found"));
        // The first question, written with "<" and ">" as medical texts are, reads in its card as written.
        const QString heading =
            QString::number(questions.first().number()) + QStringLiteral("  ") + questions.first().text();
        waitUntil([&] { return testing_support::shownTexts(session.pageItem(page)).contains(heading); },
                  QStringLiteral("the first question as written"));
        goBack(session);
    });
    road.step("profile: appearance", [&] {
        session.click(QStringLiteral("Профиль"));
        session.click(QStringLiteral("Оформление"));
        session.click(QStringLiteral("Темная тема"));
        session.click(QStringLiteral("Применить"));
        session.waitForPage(QStringLiteral("HomePageView"));
    });
    road.step("profile: remove progress, cancelled", [&] {
        session.click(QStringLiteral("Удалить прогресс"));
        session.click(QStringLiteral("cancel"));
        session.waitForPage(QStringLiteral("HomePageView"));
    });
    road.step("profile: remove the course, cancelled", [&] {
        session.click(QStringLiteral("Удалить специальность"));
        session.click(QStringLiteral("cancel"));
        session.waitForPage(QStringLiteral("HomePageView"));
    });
    EXPECT_TRUE(session.crashReporter().captured.isEmpty())
        << session.crashReporter().captured.first().message.toStdString();
}

} // namespace
} // namespace e2e
