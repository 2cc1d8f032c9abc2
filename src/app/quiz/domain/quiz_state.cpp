/*
 * Holds the rules of the quiz state: changed copies of a running state, lookups in its questions,
 * and the scoring and ending of a quiz. The with functions leave the original untouched, so a
 * caller has to store the returned state for a change to take effect.
 */
#include "quiz/domain/quiz_state.h"

#include "domain/entities/enum_text.h"

#include <algorithm>
#include <array>

namespace tavrimo {

QuizStateInProgress QuizStateInProgress::withCurrentQuestion(const QuestionId &id) const
{
    QuizStateInProgress next = *this;
    next.currentQuestionId = id;
    return next;
}

// The current question id stays as it was, so the new list should still contain it.
QuizStateInProgress QuizStateInProgress::withExamQuestions(QList<ExamQuestion> questions) const
{
    QuizStateInProgress next = *this;
    next.examQuestions = std::move(questions);
    return next;
}

QuizStateInProgress QuizStateInProgress::withQuizDuration(QuizDuration duration) const
{
    QuizStateInProgress next = *this;
    next.quizDuration = duration;
    return next;
}

QuizStateInProgress QuizStateInProgress::incrementQuizDuration(QuizDuration added) const
{
    // A quiz without a duration yet counts from zero.
    return withQuizDuration(quizDuration.value_or(QuizDuration{0}) + added);
}

// Compares what stays fixed while a quiz runs and ignores answers, timer and current question, so
// an older copy of the state still matches. The lists must not be empty, as their first questions
// are compared.
bool isSameQuiz(const QuizState &current, const QuizStateInProgress &state)
{
    const auto *running = std::get_if<QuizStateInProgress>(&current);
    return running && running->courseId == state.courseId && running->quizType == state.quizType
        && running->examQuestions.size() == state.examQuestions.size()
        && running->examQuestions.constFirst().question.id() == state.examQuestions.constFirst().question.id();
}

QuizStateInProgress QuizStateInProgress::withUnwrittenAnswer(ExamQuestion answer) const
{
    QuizStateInProgress next = *this;
    next.unwrittenAnswers.append(std::move(answer));
    return next;
}

QuizStateInProgress QuizStateInProgress::withAnswerWritten(const ExamQuestion &written) const
{
    QuizStateInProgress next = *this;
    // Removes the first equal entry only; an answer that is not in the list changes nothing.
    next.unwrittenAnswers.removeOne(written);
    return next;
}

QuizStateInProgress QuizStateInProgress::updateQuizTimer(QuizTimerHasTimer timer) const
{
    QuizStateInProgress next = *this;
    next.quizTimer = timer;
    return next;
}

// Gives -1 for an unknown id, so check the result before using it as an index.
qsizetype QuizStateInProgress::indexOf(const QuestionId &id) const
{
    for (qsizetype i = 0; i < examQuestions.size(); ++i) {
        if (examQuestions.at(i).question.id() == id)
            return i;
    }
    return -1;
}

// Counts answers wherever they stand, so it is no position: with only the first and third
// questions answered it gives 2.
qsizetype QuizStateInProgress::answeredCount() const
{
    return std::count_if(examQuestions.begin(), examQuestions.end(),
                         [](const ExamQuestion &q) { return q.isAnswered(); });
}

QString toString(QuizStateFinishedReason reason)
{
    static constexpr std::array names{"wrongAnswer", "userEnd", "timeIsOver"};
    return enumText("QuizStateFinishedReason", names, reason);
}

int percentOf(int correctCount, int questionsCount)
{
    // Whole numbers: 29 of 100 through doubles would give 28.999… and so 28.
    if (questionsCount <= 0)
        return 0;
    // Widened first, so that the product cannot overflow an int. Fractions are dropped: 2 of 3
    // gives 200 / 3 = 66.
    return int(qint64(correctCount) * 100 / questionsCount);
}

// Gives none while the quiz should go on. It looks only at the answers, so timeIsOver never comes
// from here.
std::optional<QuizStateFinishedReason> finishReasonOf(const QuizType &type, const QList<ExamQuestion> &questions)
{
    const QuizFinishType finishType = finishTypeOf(type);
    if (finishType == QuizFinishType::manually)
        return std::nullopt;
    const auto wrong = [](const ExamQuestion &q) { return q.isAnswered() && !q.isCorrect(); };
    // Checked before completeness: a wrong answer to the last question ends such a quiz as
    // wrongAnswer, not as userEnd.
    if (finishType == QuizFinishType::finishOnIncorrect && std::any_of(questions.begin(), questions.end(), wrong))
        return QuizStateFinishedReason::wrongAnswer;
    const auto unanswered = [](const ExamQuestion &q) { return !q.isAnswered(); };
    if (std::none_of(questions.begin(), questions.end(), unanswered))
        return QuizStateFinishedReason::userEnd;
    return std::nullopt;
}

} // namespace tavrimo
