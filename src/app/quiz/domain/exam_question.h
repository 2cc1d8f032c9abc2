#pragma once

#include "domain/entities/question.h"

#include <optional>

namespace tavrimo {

// One question of a quiz with the answer chosen so far. The question's answers are in the order
// this quiz shows them.
struct ExamQuestion {
    Question question;
    std::optional<int> answerId;

    bool isAnswered() const { return answerId.has_value(); }
    // False without an answer or when no answer has the chosen id.
    bool isCorrect() const
    {
        if (!answerId)
            return false;
        for (const Answer &answer : question.answers()) {
            if (answer.id() == *answerId)
                return answer.isCorrect();
        }
        return false;
    }
    ExamQuestion copyWith(int chosenAnswerId) const { return {question, chosenAnswerId}; }

    bool operator==(const ExamQuestion &) const = default;
};

} // namespace tavrimo
