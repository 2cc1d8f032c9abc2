#pragma once

#include "quiz/domain/current_quiz_state_storage.h"
#include "quiz/domain/quiz_state.h"

#include <QByteArray>
#include <QList>
#include <optional>
#include <stdexcept>

namespace tavrimo {

// A saved running quiz before its questions are looked up again.
struct SavedQuiz {
    struct Entry {
        int questionId = 0;
        std::optional<int> answerId;
    };

    CourseId courseId;
    QuizType quizType;
    QList<Entry> questions;
    int currentQuestionId = 0;
    std::optional<QuizDuration> quizDuration;
    QuizTimer quizTimer;
    QList<Entry> unwrittenAnswers;
    QString quizId;
};

// The "current_exam.bin" format: one Quiz message.
QByteArray encodeSavedQuiz(const QuizStateInProgress &state);
// Throws SavedQuizError for bytes that are not a saved quiz.
SavedQuiz decodeSavedQuiz(const QByteArray &bytes);

} // namespace tavrimo
