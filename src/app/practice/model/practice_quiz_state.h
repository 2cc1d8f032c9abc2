#pragma once

#include "domain/entities/course_id.h"
#include "practice/model/practice_question_progress.h"
#include "practice/model/practice_quiz_question.h"
#include "practice/model/practice_quiz_type.h"

#include <QList>

#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <variant>

namespace tavrimo {

class PracticeQuestionProgressInitializer;

// The fixed part of a running quiz.
struct PracticeQuizContent {
    CourseId courseId;
    PracticeQuizType type;
    // In quiz order, each with its answers in display order.
    QList<PracticeQuizQuestionPtr> questions;
};

// The progress of each question by its id, in insertion order.
using PracticeProgressEntries = QList<std::pair<int, PracticeQuestionProgressPtr>>;

// A submitted question of the quiz: its position and whether it was judged right.
struct PracticeQuizAnsweredQuestion {
    int index = 0;
    bool isCorrect = false;
    bool operator==(const PracticeQuizAnsweredQuestion &) const = default;
};

// The changing part of a running quiz. Every operation gives a new value.
class PracticeQuizSessionState {
public:
    using Initializers =
        std::unordered_map<std::type_index, std::shared_ptr<const PracticeQuestionProgressInitializer>>;

    PracticeQuizSessionState(int currentIndex, PracticeProgressEntries progressByQuestionId)
        : m_currentIndex(currentIndex),
          m_progress(std::move(progressByQuestionId))
    {
    }

    // Index 0 and each question's initial progress; throws when a question's kind has no initializer.
    static PracticeQuizSessionState initial(const Initializers &initializers,
                                            const QList<PracticeQuizQuestionPtr> &questions);

    int currentIndex() const { return m_currentIndex; }
    const PracticeProgressEntries &progressByQuestionId() const { return m_progress; }

    // None when the index lies outside the questions.
    PracticeQuizQuestionPtr currentQuestion(const PracticeQuizContent &content) const;
    bool isLastQuestion(const PracticeQuizContent &content) const;
    PracticeQuestionProgressPtr progressFor(int questionId) const;
    template <typename Progress>
    std::shared_ptr<const Progress> progressAs(int questionId) const
    {
        return std::dynamic_pointer_cast<const Progress>(progressFor(questionId));
    }
    bool isSubmitted(int questionId) const;

    // The entry of that id replaced in place (added at the end when there was none).
    PracticeQuizSessionState withProgress(PracticeQuestionProgressPtr progress, int questionId) const;
    PracticeQuizSessionState withCurrentIndex(int index) const;

    // Counted over the content's questions only, so never more than there are questions.
    int correctAnswersCount(const PracticeQuizContent &content) const;
    int submittedCount(const PracticeQuizContent &content) const;
    // One per submitted question, in quiz order.
    QList<PracticeQuizAnsweredQuestion> answeredQuestions(const PracticeQuizContent &content) const;

private:
    int m_currentIndex = 0;
    PracticeProgressEntries m_progress;
};

using PracticeQuizContentPtr = std::shared_ptr<const PracticeQuizContent>;
using PracticeQuizSessionPtr = std::shared_ptr<const PracticeQuizSessionState>;

struct PracticeQuizIdleState {
    bool operator==(const PracticeQuizIdleState &) const = default;
};

// States are equal when they hold the same content and session objects.
struct PracticeQuizInProgressState {
    PracticeQuizContentPtr content;
    PracticeQuizSessionPtr session;
    bool operator==(const PracticeQuizInProgressState &) const = default;
};

struct PracticeQuizCompletedState {
    PracticeQuizContentPtr content;
    PracticeQuizSessionPtr session;
    bool operator==(const PracticeQuizCompletedState &) const = default;
};

// The one practice quiz of the process.
using PracticeQuizState = std::variant<PracticeQuizIdleState, PracticeQuizInProgressState, PracticeQuizCompletedState>;

} // namespace tavrimo
