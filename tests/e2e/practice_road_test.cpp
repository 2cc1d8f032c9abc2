#include "e2e_fixture.h"

#include "app/startup/my_app.h"
#include "components/navigation/navigator.h"
#include "courses/screens/home/home_page.h"
#include "courses/screens/home/home_page_bloc.h"
#include "practice/screens/quiz/practice_quiz_cubit.h"
#include "practice/screens/results/practice_quiz_results_cubit.h"
#include "practice/screens/stations/practice_main_cubit.h"
#include "support/await.h"
#include "support/practice_answers.h"

namespace e2e {
namespace {

using namespace tavrimo;

PracticeQuizInProgressState runningPracticeQuiz(AppSession &session)
{
    const PracticeQuizState state = session.app().practice().practiceQuizStateRepository().getCurrentState();
    const auto *running = std::get_if<PracticeQuizInProgressState>(&state);
    if (!running)
        throw std::runtime_error("no practice quiz runs");
    return *running;
}

// Answers the question in view through the quiz screen's holder, rightly or with a single wrong choice, and
// moves on (on the last question this finishes the quiz); returns the question's id.
int answerInView(AppSession &session, PracticeQuizCubit &quiz, bool rightly)
{
    const PracticeQuizInProgressState running = runningPracticeQuiz(session);
    const PracticeQuizQuestionPtr question = running.session->currentQuestion(*running.content);
    if (!question)
        throw std::runtime_error("no question in view");
    QList<PracticeQuestionAction> actions = testing_support::rightAnswer(*question);
    if (!rightly) {
        // A wrong choice: a choice question's answer that is not right.
        for (const QList<PracticeQuizAnswer> &column : question->columns()) {
            for (const PracticeQuizAnswer &answer : column) {
                if (!actions.contains(PracticeQuestionAction(ChoiceAnswerAction{answer.id}))) {
                    actions = {ChoiceAnswerAction{answer.id}};
                    break;
                }
            }
        }
    }
    for (const PracticeQuestionAction &action : actions)
        quiz.onQuestionAction(action);
    testing_support::await(quiz.onSubmit());
    if (!runningPracticeQuiz(session).session->isSubmitted(question->id))
        throw std::runtime_error("the answer was not submitted");
    testing_support::await(quiz.onNextQuestion());
    return question->id;
}

bool isChoice(const PracticeQuizQuestionPtr &question)
{
    return dynamic_cast<const SingleChoicePracticeQuizQuestion *>(question.get())
        || dynamic_cast<const MultiChoicePracticeQuizQuestion *>(question.get());
}

// Answers the question in view: the first choice question wrongly (its id goes to `wrongQuestion`), every
// other rightly.
void answerNext(AppSession &session, PracticeQuizCubit &quiz, int &wrongQuestion)
{
    const PracticeQuizInProgressState running = runningPracticeQuiz(session);
    const bool wrong = wrongQuestion == 0 && isChoice(running.session->currentQuestion(*running.content));
    const int id = answerInView(session, quiz, !wrong);
    if (wrong)
        wrongQuestion = id;
}

PracticeMainCubit &openPracticeTab(AppSession &session)
{
    Route &home = session.waitForPage(QStringLiteral("HomePageView"));
    HomePageBloc &tabs = *session.holderOn<HomePage>(home).bloc();
    waitUntil([&] { return tabs.pages().contains(int(HomePages::practice)); },
              QStringLiteral("the practice tab offered"));
    session.click(QStringLiteral("Практика"));
    auto &tab = session.waitForHolderInPage<PracticeMainCubit>(home, QStringLiteral("the practice tab"));
    waitUntil([&] { return !tab.items().isEmpty(); }, QStringLiteral("the practice stations"));
    return tab;
}

bool stationDone(const PracticeMainCubit &tab, int stationId)
{
    for (const QVariant &item : tab.items()) {
        const QVariantMap row = item.toMap();
        if (row.value(QStringLiteral("stationId")).toInt() == stationId)
            return row.value(QStringLiteral("isDone")).toBool();
    }
    return false;
}

// The road a user takes through practice: the tab, a station, its quiz (interrupted by a restart), the
// results with the station marked passed, the answers, and the failed question taken again; the mark stays
// after another restart.
TEST_F(EndToEndTest, ThePracticeRoadFromTheTabToTheCorrectionWorkSurvivesRestarts)
{
    int wrongQuestion = 0;
    {
        AppSession session(options());
        session.start();
        pickCourse(session, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
        PracticeMainCubit &tab = openPracticeTab(session);
        EXPECT_FALSE(stationDone(tab, 11));
        session.click(QStringLiteral("station11"));
        session.waitForPage(QStringLiteral("PracticeStationPage"));
        session.click(QStringLiteral("Тест по станции"));
        Route &quizRoute = session.waitForPage(QStringLiteral("PracticeQuizScreen"));
        auto &quiz = session.holderOn<PracticeQuizCubit>(quizRoute);
        ASSERT_EQ(runningPracticeQuiz(session).content->questions.size(), 4);

        // Two of the four questions, then the application stops.
        answerNext(session, quiz, wrongQuestion);
        answerNext(session, quiz, wrongQuestion);
        settleForPicture(session);
        session.shoot(QStringLiteral("practice_quiz_before_restart"));
    }

    {
        AppSession session(options());
        session.start();
        Route &quizRoute = session.waitForPage(QStringLiteral("PracticeQuizScreen"));
        auto &quiz = session.holderOn<PracticeQuizCubit>(quizRoute);
        const PracticeQuizInProgressState restored = runningPracticeQuiz(session);
        EXPECT_EQ(restored.session->currentIndex(), 2);
        EXPECT_EQ(restored.session->submittedCount(*restored.content), 2);
        answerNext(session, quiz, wrongQuestion);
        answerNext(session, quiz, wrongQuestion);
        ASSERT_NE(wrongQuestion, 0);

        // Three of four: the station may be marked passed.
        Route &results = session.waitForPage(QStringLiteral("PracticeQuizResultsPage"));
        auto &resultsCubit = session.holderOn<PracticeQuizResultsCubit>(results);
        waitUntil([&] { return resultsCubit.kind() == QStringLiteral("data"); }, QStringLiteral("the results"));
        EXPECT_EQ(resultsCubit.chart().value(QStringLiteral("progressPercent")).toInt(), 75);
        settleForPicture(session);
        session.shoot(QStringLiteral("practice_results_road"));
        session.click(QStringLiteral("Отметить станцию пройденной"));
        waitUntil([&] { return resultsCubit.bottomButton() == QStringLiteral("showDetails"); },
                  QStringLiteral("the station marked"));
        session.click(QStringLiteral("Посмотреть ответы"));
        session.waitForPage(QStringLiteral("PracticeDetailedResultsPage"));
        session.click(QStringLiteral("correctionWorkButton"));

        Route &again = session.waitForPage(QStringLiteral("PracticeQuizScreen"));
        const PracticeQuizInProgressState correction = runningPracticeQuiz(session);
        ASSERT_EQ(correction.content->questions.size(), 1);
        EXPECT_EQ(correction.content->questions[0]->id, wrongQuestion);
        answerInView(session, session.holderOn<PracticeQuizCubit>(again), true);
        Route &second = session.waitForPage(QStringLiteral("PracticeQuizResultsPage"));
        auto &secondResults = session.holderOn<PracticeQuizResultsCubit>(second);
        waitUntil([&] { return secondResults.kind() == QStringLiteral("data"); }, QStringLiteral("the results"));
        EXPECT_EQ(secondResults.title(), QStringLiteral("Работа над ошибками"));
        // The restart brought the quiz back over the home page: closing the results goes home.
        session.click(QStringLiteral("Закрыть"));
        session.waitForPage(QStringLiteral("HomePageView"));

        // The last station's only test is an official one that practice asks no questions of: its quiz page says
        // so, rather than showing the quiz just ended, and leads back.
        openPracticeTab(session);
        session.click(QStringLiteral("station14"));
        session.waitForPage(QStringLiteral("PracticeStationPage"));
        session.click(QStringLiteral("Официальный тест"));
        session.waitForPage(QStringLiteral("PracticeQuizScreen"));
        session.waitForShown(QStringLiteral("В этом тесте пока нет вопросов"));
        session.click(QStringLiteral("leaveWithoutQuestions"));
        session.waitForPage(QStringLiteral("PracticeStationPage"));
        EXPECT_TRUE(session.qmlWarnings().isEmpty()) << session.qmlWarnings().join(u'\n').toStdString();
    }

    AppSession session(options());
    session.start();
    // The stations are listed at once; their done marks come from the database a moment later.
    const PracticeMainCubit &tab = openPracticeTab(session);
    waitUntil([&] { return stationDone(tab, 11); }, QStringLiteral("the station shown done"));
    EXPECT_TRUE(session.crashReporter().captured.isEmpty());
}

} // namespace
} // namespace e2e
