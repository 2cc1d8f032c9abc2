#pragma once

#include "domain/entities/question_id.h"
#include "domain/entities/questions_pack_id.h"

#include <QSet>
#include <chrono>
#include <optional>
#include <variant>

namespace tavrimo {

struct QuizTypeExam {
    bool operator==(const QuizTypeExam &) const = default;
};
struct QuizTypeExamForPassedQuestionPacks {
    bool operator==(const QuizTypeExamForPassedQuestionPacks &) const = default;
};
// The full mock exam: only the user finishes it.
struct QuizTypeVelmoraExam {
    bool operator==(const QuizTypeVelmoraExam &) const = default;
};
struct QuizTypeShortExam {
    QuestionsPackId packId;
    bool operator==(const QuizTypeShortExam &) const = default;
};
struct QuizTypeTraining {
    QuestionsPackId packId;
    bool operator==(const QuizTypeTraining &) const = default;
};
struct QuizTypeFavorites {
    std::optional<int> count;
    bool onlyNotLearned = false;
    bool operator==(const QuizTypeFavorites &) const = default;
};
struct QuizTypeFavoritesInPack {
    QuestionsPackId packId;
    bool operator==(const QuizTypeFavoritesInPack &) const = default;
};
struct QuizTypeMistakesInPack {
    QuestionsPackId packId;
    bool operator==(const QuizTypeMistakesInPack &) const = default;
};
struct QuizTypeFavoritesAndMistakesInPack {
    QuestionsPackId packId;
    bool operator==(const QuizTypeFavoritesAndMistakesInPack &) const = default;
};
class QuizTypeCorrectionWork {
public:
    QuizTypeCorrectionWork(QSet<QuestionId> failedQuestions, bool isAfterStreakExam)
        : m_failedQuestions(std::move(failedQuestions)),
          m_isAfterStreakExam(isAfterStreakExam)
    {
    }
    const QSet<QuestionId> &failedQuestions() const { return m_failedQuestions; }
    bool isAfterStreakExam() const { return m_isAfterStreakExam; }
    bool operator==(const QuizTypeCorrectionWork &) const = default;

private:
    QSet<QuestionId> m_failedQuestions;
    bool m_isAfterStreakExam;
};
struct QuizTypeMarathon {
    bool operator==(const QuizTypeMarathon &) const = default;
};
struct QuizTypeRare {
    bool operator==(const QuizTypeRare &) const = default;
};
struct QuizTypeMistakes {
    bool operator==(const QuizTypeMistakes &) const = default;
};
struct QuizTypeNonStop {
    bool operator==(const QuizTypeNonStop &) const = default;
};
struct QuizTypeSprint {
    bool operator==(const QuizTypeSprint &) const = default;
};
struct QuizTypeStreakExam {
    bool operator==(const QuizTypeStreakExam &) const = default;
};

// The sixteen kinds of quiz, in the order of their numbers in the saved-quiz file.
using QuizType = std::variant<QuizTypeExam, QuizTypeExamForPassedQuestionPacks, QuizTypeVelmoraExam, QuizTypeShortExam,
                              QuizTypeTraining, QuizTypeFavorites, QuizTypeFavoritesInPack, QuizTypeMistakesInPack,
                              QuizTypeFavoritesAndMistakesInPack, QuizTypeCorrectionWork, QuizTypeMarathon,
                              QuizTypeRare, QuizTypeMistakes, QuizTypeNonStop, QuizTypeSprint, QuizTypeStreakExam>;

size_t qHash(const QuizType &type, size_t seed = 0) noexcept;

// When an answer ends the quiz.
enum class QuizFinishType { finishOnAllDone, finishOnIncorrect, manually };

QuizFinishType finishTypeOf(const QuizType &type);

// The exam, the exam over completed packs and the full mock exam.
bool isExamType(const QuizType &type);
bool isMistakeClearingType(const QuizType &type);
bool isLearnedFavoriteType(const QuizType &type);
// The pack of the five pack types.
std::optional<QuestionsPackId> packIdOf(const QuizType &type);

// The countdown a quiz of this type always starts with; none for the types without one or
// with a user-chosen one.
std::optional<std::chrono::seconds> fixedCountdownOf(const QuizType &type);

// Whether a quiz of this type counts the time spent in it (the sprint, the non-stop and the marathon).
bool countsTimeSpent(const QuizType &type);

template <typename Variant>
bool is(const QuizType &type)
{
    return std::holds_alternative<Variant>(type);
}

} // namespace tavrimo
