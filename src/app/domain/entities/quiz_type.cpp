#include "domain/entities/quiz_type.h"

namespace tavrimo {

namespace {

template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang before 17, which builds the fuzzers).
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

} // namespace

size_t qHash(const QuizType &type, size_t seed) noexcept
{
    const size_t variant = ::qHash(type.index(), seed);
    return variant
        ^ std::visit(Overloaded{
                         [seed](const QuizTypeFavorites &t) -> size_t {
                             return ::qHash(t.count.value_or(-1), seed) ^ ::qHash(t.count.has_value(), seed)
                                 ^ ::qHash(t.onlyNotLearned, seed);
                         },
                         [seed](const QuizTypeCorrectionWork &t) -> size_t {
                             return qHashRangeCommutative(t.failedQuestions().begin(), t.failedQuestions().end(), seed)
                                 ^ ::qHash(t.isAfterStreakExam(), seed);
                         },
                         [seed](const auto &t) -> size_t {
                             if constexpr (requires { t.packId; })
                                 return qHash(t.packId, seed);
                             else
                                 return 0;
                         },
                     },
                     type);
}

QuizFinishType finishTypeOf(const QuizType &type)
{
    if (is<QuizTypeMarathon>(type))
        return QuizFinishType::finishOnIncorrect;
    if (is<QuizTypeVelmoraExam>(type))
        return QuizFinishType::manually;
    return QuizFinishType::finishOnAllDone;
}

bool isExamType(const QuizType &type)
{
    return is<QuizTypeExam>(type) || is<QuizTypeExamForPassedQuestionPacks>(type) || is<QuizTypeVelmoraExam>(type);
}

bool isMistakeClearingType(const QuizType &type)
{
    return is<QuizTypeMistakes>(type) || is<QuizTypeMistakesInPack>(type)
        || is<QuizTypeFavoritesAndMistakesInPack>(type);
}

bool isLearnedFavoriteType(const QuizType &type)
{
    return is<QuizTypeFavorites>(type) || is<QuizTypeFavoritesAndMistakesInPack>(type);
}

std::optional<QuestionsPackId> packIdOf(const QuizType &type)
{
    return std::visit(
        [](const auto &t) -> std::optional<QuestionsPackId> {
            if constexpr (requires { t.packId; })
                return t.packId;
            else
                return std::nullopt;
        },
        type);
}

std::optional<std::chrono::seconds> fixedCountdownOf(const QuizType &type)
{
    using namespace std::chrono_literals;
    if (isExamType(type))
        return 3600s;
    if (is<QuizTypeMarathon>(type))
        return 30s;
    return std::nullopt;
}

} // namespace tavrimo
