// Runs the application over a data folder in a process of its own, trains a block and stops in the
// middle of answering, so a test can kill it there:
//   e2e_quiz_driver <data folder> <server host> <ca file> <block index> <plan>
// The plan has one letter per question, "r" for a right and "w" for a wrong answer. Each answer is
// printed as "answered <question id> <answer id>"; once the last one is chosen and the saved quiz
// holds it, the driver prints "mid-answer", without waiting for the answer's other writes, and runs
// on until it is killed, or ends as the program does on SIGTERM.
#include "app/platform/termination_signals.h"
#include "app/services/app_services.h"
#include "app_session.h"
#include "domain/repositories/questions_repository.h"
#include "driver_application.h"
#include "quiz/data/disk_current_quiz_state_storage.h"
#include "quiz/data/saved_quiz_codec.h"
#include "quiz/screens/quiz/questions_pager_cubit.h"
#include "support/await.h"
#include "user_steps.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace {

void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The saved quiz is written off the UI thread: a kill before that write ends loses the answer.
bool savedWithAnswer(const QString &cacheFolder, int questionId, int answerId)
{
    QFile file(QDir(cacheFolder).filePath(QString::fromLatin1(tavrimo::DiskCurrentQuizStateStorage::kFileName)));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    try {
        const tavrimo::SavedQuiz saved = tavrimo::decodeSavedQuiz(file.readAll());
        return std::any_of(saved.questions.begin(), saved.questions.end(), [&](const tavrimo::SavedQuiz::Entry &entry) {
            return entry.questionId == questionId && entry.answerId == answerId;
        });
    } catch (const std::exception &) {
        return false;
    }
}

void run(e2e::AppSession &session, const QStringList &arguments)
{
    using namespace tavrimo;
    session.start();
    session.waitForPage(QStringLiteral("HomePageView"));

    const QList<RangeQuestionsPackPtr> blocks =
        testing_support::await(session.services().questionsRepository().loadRangeQuestionPacks());
    const RangeQuestionsPackPtr block = blocks.at(arguments.at(4).toInt());
    e2e::trainBlock(session, block->start());
    QuestionsPagerCubit &pager = e2e::waitForQuizPager(session);

    const QString plan = arguments.at(5);
    for (int position = 0; position < plan.size(); ++position) {
        const QuizStateInProgress quiz = e2e::runningQuiz(session);
        const QuestionId question = quiz.examQuestions.at(position).question.id();
        const int answer = e2e::answerOf(quiz, question, plan.at(position) == u'r');
        say("answered " + QByteArray::number(question.id) + ' ' + QByteArray::number(answer));
        if (position + 1 == plan.size()) {
            pager.answerQuestion(pager.currentIndex(), answer);
            e2e::waitUntil([&] { return savedWithAnswer(session.services().cacheFolder(), question.id, answer); },
                           QStringLiteral("the saved quiz with the last answer"));
            say("mid-answer");
            return;
        }
        e2e::answerQuestionInView(pager, answer);
        e2e::goToNextQuestion(pager);
    }
}

} // namespace

int main(int argc, char **argv)
{
    e2e::DriverApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 6 || arguments.at(5).isEmpty()) {
        std::fputs("usage: e2e_quiz_driver <data folder> <server host> <ca file> <block index> <plan>\n", stderr);
        return 2;
    }
    // As the program's entry does.
    tavrimo::quitOnTerminationSignals();
    // Outlives the run: the application goes on after the last answer is chosen.
    e2e::AppSession session({arguments.at(1), arguments.at(2), arguments.at(3)});
    try {
        run(session, arguments);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "e2e_quiz_driver: %s\n", error.what());
        return 1;
    }
    // Runs on with the answer's writes in flight until the test kills it.
    return QGuiApplication::exec();
}
