#pragma once

#include "domain/entities/course_id.h"
#include "domain/entities/quiz_type.h"
#include "quiz/domain/exam_question.h"
#include "quiz/domain/quiz_timer.h"

#include <QList>
#include <QSet>
#include <chrono>
#include <optional>
#include <variant>

namespace tavrimo {

using QuizDuration = std::chrono::milliseconds;

// No quiz: at start and after a quiz was closed.
struct QuizStateIdle {
    static constexpr const char *kind = "idle";
    bool operator==(const QuizStateIdle &) const = default;
};

// A quiz is being prepared.
struct QuizStateStarting {
    static constexpr const char *kind = "starting";
    bool operator==(const QuizStateStarting &) const = default;
};

// A running quiz. The question list is never empty and the current question is one of it.
struct QuizStateInProgress {
    static constexpr const char *kind = "inProgress";

    CourseId courseId;
    QuizType quizType;
    QList<ExamQuestion> examQuestions;
    QuestionId currentQuestionId;
    QuizTimer quizTimer;
    std::optional<QuizDuration> quizDuration;
    // Answers already shown whose mistakes and frequencies are not yet known to be written, in the
    // order given; saved with the quiz, so a restart writes them instead of losing them.
    QList<ExamQuestion> unwrittenAnswers;
    // Tells this quiz from every other one, so its answers are counted once however often they
    // are written; empty for a quiz saved before quizzes had one.
    QString quizId;

    QuizStateInProgress withCurrentQuestion(const QuestionId &id) const;
    QuizStateInProgress withExamQuestions(QList<ExamQuestion> questions) const;
    QuizStateInProgress withQuizDuration(QuizDuration duration) const;
    QuizStateInProgress incrementQuizDuration(QuizDuration added) const;
    QuizStateInProgress updateQuizTimer(QuizTimerHasTimer timer) const;
    QuizStateInProgress withUnwrittenAnswer(ExamQuestion answer) const;
    // Drops one entry equal to `written`, the first.
    QuizStateInProgress withAnswerWritten(const ExamQuestion &written) const;

    // The position of the question with that id, or -1.
    qsizetype indexOf(const QuestionId &id) const;
    qsizetype answeredCount() const;

    bool operator==(const QuizStateInProgress &) const = default;
};

struct QuizStateFinished {
    static constexpr const char *kind = "finished";

    QuizType quizType;
    int correctCount = 0;
    int questionsCount = 0;
    int percent = 0;
    QSet<QuestionId> wrongQuestionIds;
    QuizTimer quizTimer;
    QuizDuration quizDuration{0};
    // The counted questions in quiz order.
    QList<ExamQuestion> examQuestions;

    bool operator==(const QuizStateFinished &) const = default;
};

using QuizState = std::variant<QuizStateIdle, QuizStateStarting, QuizStateInProgress, QuizStateFinished>;

// Why a quiz ended; chooses the end dialog.
enum class QuizStateFinishedReason { wrongAnswer, userEnd, timeIsOver };

QString toString(QuizStateFinishedReason reason);

// Whether `current` still runs the quiz `state` was taken from: the countdown's end, a late answer
// or a write may come after that quiz gave way to another one.
bool isSameQuiz(const QuizState &current, const QuizStateInProgress &state);

// The percentage of correct answers, truncated; 0 without counted questions.
int percentOf(int correctCount, int questionsCount);

// Whether the answers given so far end a quiz of this type, and why: a wrong answer ends a quiz
// that finishes on one; nothing left to answer ends every quiz that is not finished by hand.
std::optional<QuizStateFinishedReason> finishReasonOf(const QuizType &type, const QList<ExamQuestion> &questions);

} // namespace tavrimo
