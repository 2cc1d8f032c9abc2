/*
 * Keeps the state of the answer review: all questions of the completed quiz and, in a second list,
 * those that count as mistakes. A detached load started by the constructor waits for the quiz and
 * builds both lists; the getters turn them into cards for QML anew on each call. Starting the
 * correction work reads the completed quiz again, collects the ids of the mistaken questions and
 * opens a quiz made of them.
 */
#include "practice/screens/review/practice_detailed_results_cubit.h"

#include "common/async/run_detached.h"
#include "common/reactive/first_value.h"
#include "practice/quiz/practice_router.h"

#include <stdexcept>

namespace tavrimo {

namespace {

QVariantList cardsOf(const QList<PracticeDetailedResultQuestionState> &questions)
{
    QVariantList cards;
    for (const PracticeDetailedResultQuestionState &question : questions)
        cards.append(practiceReviewCard(question));
    return cards;
}

} // namespace

PracticeDetailedResultsCubit::PracticeDetailedResultsCubit(Services services, QObject *parent)
    : StateHolder(PracticeDetailedResultsStateEmpty{}, parent),
      m_services(std::move(services))
{
    // Both lists get their own change signals. This is set up before the load starts, since the
    // load runs at once and may emit the data without a wait if the quiz is already there.
    notifyListSeparately(&PracticeDetailedResultsCubit::mistakes, &PracticeDetailedResultsCubit::mistakesChanged);
    notifyListSeparately(&PracticeDetailedResultsCubit::allQuestions,
                         &PracticeDetailedResultsCubit::allQuestionsChanged);
    runDetached(load(), QStringLiteral("Reading the practice answers"));
}

QCoro::Task<> PracticeDetailedResultsCubit::load()
{
    const LoadToken token = startLoad();
    auto readFinished = firstValue(m_services.quizEnd);
    const PracticeQuizCompletedState finished = co_await std::move(readFinished);
    // Nothing below waits, so this one check is enough.
    if (!token.isCurrent())
        co_return;
    PracticeDetailedResultsStateData data;
    data.allQuestions = practiceReviewQuestions(finished);
    // A mistake keeps its number in the whole quiz: if questions 2 and 5 were missed, the mistakes
    // list shows 2 and 5, not 1 and 2.
    for (const PracticeDetailedResultQuestionState &question : data.allQuestions) {
        if (question.isMistake())
            data.mistakes.append(question);
    }
    data.isCorrectionWorkAvailable = !data.mistakes.isEmpty();
    emitState(std::move(data));
}

QVariantList PracticeDetailedResultsCubit::mistakes() const
{
    return data() ? cardsOf(data()->mistakes) : QVariantList();
}

QVariantList PracticeDetailedResultsCubit::allQuestions() const
{
    return data() ? cardsOf(data()->allQuestions) : QVariantList();
}

bool PracticeDetailedResultsCubit::isCorrectionWorkAvailable() const
{
    return data() && data()->isCorrectionWorkAvailable;
}

// Works from the completed quiz itself, not from the loaded state, and uses only locals after the
// first wait.
QCoro::Task<> PracticeDetailedResultsCubit::onStartCorrectionWork()
{
    // The use case is copied: the page, and this holder with it, closes once the quiz opens.
    OpenPracticeQuizUseCase openQuiz = m_services.openQuiz;
    auto readFinished = firstValue(m_services.quizEnd);
    const PracticeQuizCompletedState finished = co_await std::move(readFinished);
    QList<int> failed;
    for (const PracticeDetailedResultQuestionState &question : practiceReviewQuestions(finished)) {
        // An id that occurs twice in the quiz is passed on once.
        if (question.isMistake() && !failed.contains(question.question->id))
            failed.append(question.question->id);
    }
    // startCorrectionWork checks for mistakes beforehand; this covers direct calls of the
    // coroutine.
    if (failed.isEmpty())
        throw std::logic_error("Cannot start correction work without failed questions.");
    auto opening = openQuiz.call(PracticeQuizTypeCorrectionWork{failed});
    co_await std::move(opening);
}

// Does nothing before the data has arrived, when there are no mistakes, or after the holder is
// closed.
void PracticeDetailedResultsCubit::startCorrectionWork()
{
    if (isCorrectionWorkAvailable() && !isClosed())
        runDetached(onStartCorrectionWork(), QStringLiteral("Starting the practice correction work"));
}

void PracticeDetailedResultsCubit::closePage()
{
    if (!isClosed())
        m_services.router.closePage();
}

} // namespace tavrimo

#include "moc_practice_detailed_results_cubit.cpp"
