// Prepares a user's data folder for the start-up benchmark: the large course installed from a local fake
// server and, unless only the course is asked for, a block's training started and two questions answered.
//   startup_saved_quiz_folder <documents folder> [--course-only]
#include "app_session.h"
#include "quiz/screens/quiz/questions_pager_cubit.h"
#include "served_content.h"
#include "user_steps.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <cstdio>

namespace {

void installCourse(e2e::AppSession &session)
{
    session.start();
    e2e::pickCourse(session, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Терапия (полный банк)"));
}

void leaveQuizRunning(e2e::AppSession &session)
{
    installCourse(session);
    e2e::trainBlock(session, 1);
    tavrimo::QuestionsPagerCubit &pager = e2e::waitForQuizPager(session);
    for (int answered = 0; answered < 2; ++answered) {
        const tavrimo::QuizStateInProgress quiz = e2e::runningQuiz(session);
        e2e::answerQuestionInView(pager, e2e::answerOf(quiz, quiz.currentQuestionId, true));
        e2e::goToNextQuestion(pager);
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const bool courseOnly = arguments.size() == 3 && arguments.at(2) == QLatin1String("--course-only");
    if (arguments.size() != 2 && !courseOnly) {
        std::fputs("usage: startup_saved_quiz_folder <documents folder> [--course-only]\n", stderr);
        return 2;
    }
    e2e::ServedContent served;
    if (!served.isReady())
        return 1;
    QDir().mkpath(arguments.at(1));
    try {
        e2e::AppSession session({arguments.at(1), served.hostAndPort(), served.caFile()});
        if (courseOnly)
            installCourse(session);
        else
            leaveQuizRunning(session);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "startup_saved_quiz_folder: %s\n", error.what());
        return 1;
    }
    return 0;
}
