/*
 * Builds the quiz page: its view URL, the cubits behind it and its handling of the back action.
 * Opening the route runs the closure from quizScreenPage, which makes a new QuizPageHolders from
 * the stored services and passes it to the QML view as "holders". The cubits themselves come from
 * factories handed to the holders, one for each part of the page. Everything hangs below the
 * route, so it goes away with it.
 */
#include "quiz/assembly/quiz_screen_page.h"

#include "components/navigation/navigator.h"
#include "domain/user_progress/change_question_favorite_use_case.h"
#include "quiz/router/quiz_route_names.h"
#include "quiz/screens/quiz/non_stop_quiz_cubit.h"
#include "quiz/screens/quiz/question_numbers_cubit.h"
#include "quiz/screens/quiz/quiz_cubit.h"
#include "quiz/screens/quiz/quiz_page_holders.h"
#include "quiz/screens/quiz/real_exam_quiz_cubit.h"
#include "quiz/screens/quiz/single_question_cubit.h"
#include "quiz/screens/quiz/text_timer_cubit.h"

namespace tavrimo {

// The same function serves the ahead-of-time compilation and the page itself, so the two cannot
// drift apart to different URLs.
QUrl quizPageView()
{
    return QUrl(QStringLiteral("qrc:/Tavrimo/Quiz/screens/quiz/QuizPage.qml"));
}

QuizPageHolders *createQuizPageHolders(const QuizScreenServices &services, QObject *parent)
{
    // These references only give the lambdas short names to capture. Capturing a reference by name
    // copies the object it refers to, so the factories stay valid after this function returns and
    // `services` is gone.
    const QuizAssembly &assembly = services.assembly;
    const QuizEngineServices &engine = services.engine;
    const OpenImage &openImage = services.openImage;
    QuizPageHolders::Factories factories;
    // The inner `parent` hides the outer one: the cubit belongs to whatever object the holders
    // pass in, not directly to the route.
    factories.quiz = [assembly, engine](QObject *parent) {
        return new QuizCubit({assembly.createGetQuizProgressInteractor(), engine.courseUserData, engine.favorites,
                              engine.questions, assembly.createCloseQuizUseCase(),
                              std::make_shared<ChangeQuestionFavoriteUseCase>(engine.favorites)},
                             parent);
    };
    factories.pager = [assembly, openImage](QObject *parent) {
        return new QuestionsPagerCubit(
            {assembly.createGetQuizProgressInteractor(), assembly.createGoToActualQuestionUseCase(),
             assembly.createSelectCurrentQuestionInteractor(), assembly.createAnswerQuestionUseCase(), openImage},
            parent);
    };
    factories.numbers = [assembly](QObject *parent) {
        return new QuestionNumbersCubit(assembly.createGetQuizProgressInteractor(),
                                        assembly.createSelectCurrentQuestionInteractor(), parent);
    };
    // This is the one holder here that receives the finish-exam use case.
    factories.realExam = [assembly](QObject *parent) {
        return new RealExamQuizCubit(assembly.createGetQuizProgressInteractor(),
                                     assembly.createSelectCurrentQuestionInteractor(),
                                     assembly.createFinishExamUseCase(), parent);
    };
    factories.singleQuestion = [assembly, openImage](QObject *parent) {
        return new SingleQuestionCubit({assembly.createAnswerQuestionUseCase(),
                                        assembly.createGetQuizProgressInteractor(),
                                        assembly.createGoToActualQuestionUseCase(), openImage},
                                       parent);
    };
    factories.nonStop = [assembly, engine](QObject *parent) {
        return new NonStopQuizCubit(engine.quizState, assembly.createGetQuizProgressInteractor(), parent);
    };
    // The timer reads the quiz state directly and needs no use case, so it captures the engine
    // services alone.
    factories.timer = [engine](QObject *parent) { return new TextTimerCubit(engine.quizState, parent); };
    return new QuizPageHolders(std::move(factories), parent);
}

QuizPageFactory quizScreenPage(QuizScreenServices services)
{
    return {quiz_routes::quiz, [services = std::move(services)](const QVariant &, Route &route) {
                QuizPageHolders *holders = createQuizPageHolders(services, &route);
                route.setPopsOnBackAction(false);
                // The quiz cubit is the connection's receiver, so Qt drops the connection when the
                // cubit is destroyed. The route does not pop itself here, which makes this
                // connection the path by which a back press reaches the quiz.
                QObject::connect(&route, &Route::backActionRefused, holders->quiz(), &QuizCubit::onClosePage);
                return Page{quizPageView(), {{QStringLiteral("holders"), QVariant::fromValue(holders)}}};
            }};
}

} // namespace tavrimo
