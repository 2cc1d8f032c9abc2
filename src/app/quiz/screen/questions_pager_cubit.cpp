/*
 * Feeds the pager from the quiz in progress and passes the user's actions on to the quiz services.
 * start subscribes with the layout's flags, and show then runs for the quiz states that arrive,
 * filling the pages model before it emits the small pager state. The actions change neither pages
 * nor state themselves; both change only when show runs.
 */
#include "questions_pager_cubit.h"

#include "common/async/run_detached.h"
#include "quiz/domain/answer_question_use_case.h"
#include "quiz/domain/get_quiz_progress_interactor.h"
#include "quiz/domain/go_to_actual_question_use_case.h"
#include "quiz/domain/quiz_state.h"
#include "quiz/domain/select_current_question_interactor.h"

namespace tavrimo {

QuestionsPagerCubit::QuestionsPagerCubit(Services services, QObject *parent)
    : StateHolder(QuestionsViewPagerState{}, parent),
      m_services(std::move(services)),
      m_pages(new QuestionPagesModel(this))
{
}

void QuestionsPagerCubit::start(bool onlyUpToFirstUnanswered, bool answersChangeable, bool showCorrectness, int tooltip)
{
    QuestionPagesModel::Look look{showCorrectness, answersChangeable, std::nullopt};
    if (tooltip >= 0)
        look.tooltip = static_cast<QuestionTooltip>(tooltip);
    m_subscription = m_services.progress->call(true).subscribe(
        [this, onlyUpToFirstUnanswered, look](const QuizStateInProgress &quiz) {
            show(quiz, onlyUpToFirstUnanswered, look);
        });
}

void QuestionsPagerCubit::show(const QuizStateInProgress &quiz, bool onlyUpToFirstUnanswered,
                               const QuestionPagesModel::Look &look)
{
    const QList<ExamQuestion> &all = quiz.examQuestions;
    qsizetype shown = all.size();
    if (onlyUpToFirstUnanswered) {
        // The first unanswered question becomes the last page: with the first 3 of 10 answered,
        // shown is 3 + 1 = 4. When none is unanswered, the whole quiz is shown.
        const auto unanswered =
            std::find_if(all.begin(), all.end(), [](const ExamQuestion &question) { return !question.isAnswered(); });
        if (unanswered != all.end())
            shown = unanswered - all.begin() + 1;
    }
    // The pages first, so a view that follows the current index finds its page.
    m_pages->show(all, shown, look);
    const int current = static_cast<int>(quiz.indexOf(quiz.currentQuestionId));
    // The test for -1 has to come before current indexes the list. With 4 pages shown, index 2 can
    // offer the next page, while index 3 is the last and cannot.
    const bool nextOffered = current >= 0 && current < shown - 1 && all[current].isAnswered();
    emitState(QuestionsViewPagerState{current, !look.answersChangeable, nextOffered});
}

void QuestionsPagerCubit::answerQuestion(int page, int answerId)
{
    // The model's question does not check its row, so a page outside the shown ones is dropped
    // here.
    if (page < 0 || page >= m_pages->count())
        return;
    runDetached(m_services.answerQuestion->call(m_pages->question(page).question.id(), answerId),
                QStringLiteral("Answering a question"));
}

void QuestionsPagerCubit::openImage(const QString &address)
{
    m_services.openImage(address);
}

void QuestionsPagerCubit::goToActualQuestion()
{
    m_services.goToActualQuestion->call();
}

void QuestionsPagerCubit::selectQuestion(int page)
{
    if (page >= 0 && page < m_pages->count())
        m_services.selectCurrentQuestion->call(m_pages->question(page).question.id());
}

void QuestionsPagerCubit::close()
{
    m_subscription.cancel();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_questions_pager_cubit.cpp"
