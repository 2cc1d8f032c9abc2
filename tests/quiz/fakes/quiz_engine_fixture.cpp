/*
 * Wires the quiz engine to in-memory repositories and gives tests short calls to start a quiz,
 * answer and read its state. start() returns once its use case has finished, whereas answer() only
 * launches one, so a test can move virtual time on while it is pending.
 */
#include "quiz_engine_fixture.h"

#include "support/await.h"

#include "common/async/run_detached.h"
#include "quiz/domain/answer_question_use_case.h"
#include "quiz/domain/start_quiz_use_case.h"

#include <QFile>
#include <stdexcept>

namespace quiz_testing {

// A random source passed in is kept by reference and has to outlive the fixture. The assembly is
// built from services() during construction, which works because it is declared after the members
// that services() refers to.
QuizEngineFixture::QuizEngineFixture(int questionCount, RandomSource *randomSource)
    : random(randomSource ? *randomSource : reversing),
      courseQuestions(makeQuestions(course, questionCount)),
      assembly(services(), QuizAssembly::Collaborators{router, tooltips, examAttempts})
{
    questions.setCourse(course, courseQuestions);
    courseUserData.current.add(course);
}

QuizEngineServices QuizEngineFixture::services()
{
    return {{courseUserData, questions, favorites, mistakes, frequencies, countedAnswers, packsProgress, timers,
             crashReporter},
            quizState,
            random,
            progressWrites};
}

QuizStateInProgress QuizEngineFixture::running() const
{
    // The local copy keeps the pointer from get_if valid until the value is returned.
    const QuizState state = current();
    if (const auto *value = std::get_if<QuizStateInProgress>(&state))
        return *value;
    // Throwing ends the test at the wrong assumption instead of going on with a state that is not
    // there.
    throw std::logic_error("the quiz is not running");
}

QuizStateFinished QuizEngineFixture::finished() const
{
    const QuizState state = current();
    if (const auto *value = std::get_if<QuizStateFinished>(&state))
        return *value;
    throw std::logic_error("the quiz is not finished");
}

bool QuizEngineFixture::savedFileExists() const
{
    return QFile::exists(storage.filePath());
}

void QuizEngineFixture::start(const QuizType &type)
{
    testing_support::await(assembly.createStartQuizUseCase()->call(type));
}

void QuizEngineFixture::answer(int questionId, int answerId)
{
    // An answer that ends the quiz waits 700 ms first: the test moves the time on.
    runDetached(assembly.createAnswerQuestionUseCase()->call(qid(questionId), answerId), QStringLiteral("answer"));
}

void QuizEngineFixture::answerCurrent(bool correctly)
{
    // running() throws when the quiz is over, so no answer is launched then.
    answer(running().currentQuestionId.id, correctly ? 1 : 2);
}

} // namespace quiz_testing
