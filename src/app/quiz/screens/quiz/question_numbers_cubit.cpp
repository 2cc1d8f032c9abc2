/*
 * Turns the quiz in progress into numbered cells and a tap on a cell into a selected question.
 * Each quiz state rebuilds the cells and, in step with them, the list of question ids, so a
 * position means the same question in both. The cells go to the model for the views and into the
 * emitted state.
 */
#include "question_numbers_cubit.h"

#include "quiz/domain/get_quiz_progress_interactor.h"
#include "quiz/domain/select_current_question_interactor.h"

#include <algorithm>

namespace tavrimo {

QuestionNumbersCubit::QuestionNumbersCubit(std::shared_ptr<GetQuizProgressInteractor> progress,
                                           std::shared_ptr<SelectCurrentQuestionInteractor> selectCurrentQuestion,
                                           QObject *parent)
    : StateHolder(QuestionNumbersState{}, parent),
      m_progress(std::move(progress)),
      m_selectCurrentQuestion(std::move(selectCurrentQuestion)),
      m_cells(new QuestionNumbersModel(this))
{
}

int QuestionNumbersCubit::remainingCount() const
{
    const QList<QuestionNumbersCellState> &cells = state().cells;
    // Only unanswered questions keep the empty style, so counting it counts what is left.
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](const QuestionNumbersCellState &cell) {
        return cell.style == QuestionNumberStyle::empty;
    }));
}

void QuestionNumbersCubit::start(bool freeNavigation, bool showResult)
{
    m_subscription =
        m_progress->call(true).subscribe([this, freeNavigation, showResult](const QuizStateInProgress &quiz) {
            QuestionNumbersState next{-1, {}};
            m_questionIds.clear();
            for (qsizetype i = 0; i < quiz.examQuestions.size(); ++i) {
                const ExamQuestion &question = quiz.examQuestions[i];
                // Without free navigation a cell opens once the question before it is answered:
                // with only question 1 answered, cells 1 and 2 are enabled and cell 3 is not.
                QuestionNumbersCellState cell{static_cast<int>(i) + 1, question.question.id() == quiz.currentQuestionId,
                                              freeNavigation || i == 0 || quiz.examQuestions[i - 1].isAnswered(),
                                              QuestionNumberStyle::empty};
                if (question.isAnswered()) {
                    cell.style = !showResult   ? QuestionNumberStyle::unknownResult
                        : question.isCorrect() ? QuestionNumberStyle::correctAnswered
                                               : QuestionNumberStyle::incorrectAnswered;
                }
                // The first match wins, and -1 stays when no question is the current one.
                if (cell.isCurrent && next.currentIndex < 0)
                    next.currentIndex = static_cast<int>(i);
                next.cells.append(cell);
                m_questionIds.append(question.question.id());
            }
            // The model has to take the cells first, because the next line moves them away.
            m_cells->update(next.cells);
            emitState(std::move(next));
        });
}

void QuestionNumbersCubit::selectQuestion(int position)
{
    if (position >= 0 && position < m_questionIds.size())
        m_selectCurrentQuestion->call(m_questionIds[position]);
}

void QuestionNumbersCubit::close()
{
    m_subscription.cancel();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_question_numbers_cubit.cpp"
