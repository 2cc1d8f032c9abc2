/*
 * Keeps the pager's pages in step with the running quiz. start() fixes the display flags and
 * subscribes to the progress; each quiz delivered goes through show(), which rebuilds the changed
 * pages, updates the row model and emits the state. User actions go out to the use cases and emit
 * nothing here, so the pages change only when the progress delivers a quiz.
 */
#include "questions_pager_cubit.h"

#include "common/async/run_detached.h"
#include "components/models/row_list_model.h"
#include "quiz/domain/answer_question_use_case.h"
#include "quiz/domain/get_quiz_progress_interactor.h"
#include "quiz/domain/go_to_actual_question_use_case.h"
#include "quiz/domain/select_current_question_interactor.h"

namespace tavrimo {

QuestionsPagerCubit::QuestionsPagerCubit(Services services, QObject *parent)
    : StateHolder(QuestionsViewPagerState{}, parent),
      m_services(std::move(services)),
      m_pages(new RowListModel({"question"}, this))
{
}

// The index counts in the whole quiz while the page list may be cut short, so the range check must
// come before the lookup. With three pages, index 1 can offer a next page and index 2 cannot; with
// no pages the bound is -1 and nothing is offered.
bool QuestionsPagerCubit::isNextOffered() const
{
    const QuestionsViewPagerState &pager = state();
    return pager.currentIndex >= 0 && pager.currentIndex < pager.questions.size() - 1
        && pager.questions[pager.currentIndex].isAnswered();
}

void QuestionsPagerCubit::start(bool onlyUpToFirstUnanswered, bool answersChangeable, bool showCorrectness, int tooltip)
{
    Flags flags{onlyUpToFirstUnanswered, answersChangeable, showCorrectness, std::nullopt};
    // 0 stands for tapToNextQuestion and 1 for swipeToNextQuestion, following the enum's order.
    if (tooltip >= 0)
        flags.tooltip = static_cast<QuestionTooltip>(tooltip);
    // Cleared before subscribing, so show() maps every page anew; otherwise unchanged questions
    // would keep the look of the earlier flags.
    m_shownQuestions.clear();
    m_subscription = m_services.progress->call(true).subscribe(
        [this, flags](const QuizStateInProgress &quiz) { show(quiz, flags); });
}

void QuestionsPagerCubit::show(const QuizStateInProgress &quiz, const Flags &flags)
{
    const QList<ExamQuestion> &all = quiz.examQuestions;
    qsizetype shown = all.size();
    if (flags.onlyUpToFirstUnanswered) {
        // If the first unanswered question is at index 2, three pages are shown, that question
        // included. When all are answered the whole quiz is shown.
        const auto unanswered =
            std::find_if(all.begin(), all.end(), [](const ExamQuestion &question) { return !question.isAnswered(); });
        if (unanswered != all.end())
            shown = unanswered - all.begin() + 1;
    }
    QuestionsViewPagerState next{static_cast<int>(quiz.indexOf(quiz.currentQuestionId)), !flags.answersChangeable, {}};
    next.questions.reserve(shown);
    QList<QVariantMap> rows;
    rows.reserve(shown);
    // A page whose question and answer are as before keeps its view state and row: an answer in a quiz of
    // thousands maps one page, not all of them.
    const QList<QuestionViewState> &before = state().questions;
    for (qsizetype i = 0; i < shown; ++i) {
        // Reuse by position is enough: a page depends only on its question, on being the first and
        // on the flags, which stay fixed for one subscription.
        if (i < m_shownQuestions.size() && i < before.size() && m_shownQuestions[i] == all[i]) {
            next.questions.append(before[i]);
            rows.append(m_pages->rows()[i]);
            continue;
        }
        next.questions.append(
            QuestionsMapper::map(all[i], i == 0, flags.showCorrectness, flags.answersChangeable, flags.tooltip));
        rows.append({{QStringLiteral("question"), next.questions.last().toVariant()}});
    }
    m_shownQuestions = all.mid(0, shown);
    // The pages first, so a view that follows the current index finds its page.
    m_pages->update(rows);
    emitState(std::move(next));
}

// The page is a position among the shown pages; one outside them is ignored.
void QuestionsPagerCubit::answerQuestion(int page, int answerId)
{
    const QList<QuestionViewState> &questions = state().questions;
    if (page < 0 || page >= questions.size())
        return;
    runDetached(m_services.answerQuestion->call(questions[page].id, answerId), QStringLiteral("Answering a question"));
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
    const QList<QuestionViewState> &questions = state().questions;
    if (page >= 0 && page < questions.size())
        m_services.selectCurrentQuestion->call(questions[page].id);
}

void QuestionsPagerCubit::close()
{
    // Cancelled before the base closes, so show() is not called for a holder that is already
    // closed.
    m_subscription.cancel();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_questions_pager_cubit.cpp"
