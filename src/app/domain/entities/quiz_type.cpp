/*
 * Derives from a quiz's type what is fixed for it: its hash, how it finishes, the groups it
 * belongs to, its pack, its countdown and whether its time is counted. No state is kept; each
 * function looks only at the variant it is given. Adding a type affects them differently. The
 * visits that list the types one by one stop building, while the group checks, packIdOf and the
 * hash go on with false, no pack or a bare index hash, so those have to be checked by hand.
 */
#include "domain/entities/quiz_type.h"

#include "common/overloaded.h"

namespace tavrimo {

namespace {

using Countdown = std::optional<std::chrono::seconds>;
// The constants are declared as optionals because std::visit needs the same return type from each
// lambda; plain seconds beside std::nullopt would not build.
constexpr Countdown kExamCountdown = std::chrono::seconds{3600};
constexpr Countdown kMarathonCountdown = std::chrono::seconds{30};
constexpr Countdown kNoCountdown = std::nullopt;

} // namespace

// Must agree with ==: equal types have to give equal hashes, so a field may go in here only if ==
// compares it too. Different types may share a hash, which costs a hash table just an extra
// comparison.
size_t qHash(const QuizType &type, size_t seed) noexcept
{
    // Without the index, a training and a short exam of the same pack would hash alike, and the
    // types without fields would all give 0.
    const size_t variant = ::qHash(type.index(), seed);
    return variant
        ^ std::visit(Overloaded{
                         [seed](const QuizTypeFavorites &t) -> size_t {
                             // A missing count is hashed as -1, and has_value() goes in as well,
                             // because -1 is also a possible int.
                             return ::qHash(t.count.value_or(-1), seed) ^ ::qHash(t.count.has_value(), seed)
                                 ^ ::qHash(t.onlyNotLearned, seed);
                         },
                         [seed](const QuizTypeCorrectionWork &t) -> size_t {
                             // Two equal sets may iterate in different orders, so the elements
                             // must be combined in a way that ignores order.
                             return qHashRangeCommutative(t.failedQuestions().begin(), t.failedQuestions().end(), seed)
                                 ^ ::qHash(t.isAfterStreakExam(), seed);
                         },
                         [seed](const auto &t) -> size_t {
                             // Reached by types without a lambda of their own, since an exact
                             // overload wins over this template. A new type whose fields do not
                             // include packId would get 0 here: still valid, but all its values
                             // would share one hash.
                             if constexpr (requires { t.packId; })
                                 return qHash(t.packId, seed);
                             else
                                 return 0;
                         },
                     },
                     type);
}

// Every type names its own: a new type does not build until it says.
QuizFinishType finishTypeOf(const QuizType &type)
{
    // A constexpr constant used by value needs no capture, which lets the lambdas below name it
    // with empty brackets.
    constexpr auto allDone = QuizFinishType::finishOnAllDone;
    return std::visit(Overloaded{
                          [](QuizTypeMarathon) { return QuizFinishType::finishOnIncorrect; },
                          [](QuizTypeVelmoraExam) { return QuizFinishType::manually; },
                          [](QuizTypeExam) { return allDone; },
                          [](QuizTypeExamForPassedQuestionPacks) { return allDone; },
                          [](QuizTypeShortExam) { return allDone; },
                          [](QuizTypeTraining) { return allDone; },
                          [](QuizTypeFavorites) { return allDone; },
                          [](QuizTypeFavoritesInPack) { return allDone; },
                          [](QuizTypeMistakesInPack) { return allDone; },
                          [](QuizTypeFavoritesAndMistakesInPack) { return allDone; },
                          [](const QuizTypeCorrectionWork &) { return allDone; },
                          [](QuizTypeRare) { return allDone; },
                          [](QuizTypeMistakes) { return allDone; },
                          [](QuizTypeNonStop) { return allDone; },
                          [](QuizTypeSprint) { return allDone; },
                          [](QuizTypeStreakExam) { return allDone; },
                      },
                      type);
}

bool isExamType(const QuizType &type)
{
    // The short exam and the streak exam give false. The three types listed are also the ones that
    // get kExamCountdown in fixedCountdownOf, but nothing in the code ties the two lists together.
    return is<QuizTypeExam>(type) || is<QuizTypeExamForPassedQuestionPacks>(type) || is<QuizTypeVelmoraExam>(type);
}

bool isMistakeClearingType(const QuizType &type)
{
    // QuizTypeFavoritesAndMistakesInPack belongs to this group and to isLearnedFavoriteType, so
    // the two must not be treated as exclusive.
    return is<QuizTypeMistakes>(type) || is<QuizTypeMistakesInPack>(type)
        || is<QuizTypeFavoritesAndMistakesInPack>(type);
}

bool isLearnedFavoriteType(const QuizType &type)
{
    // QuizTypeFavoritesInPack gives false. For QuizTypeFavorites the answer is true whatever count
    // and onlyNotLearned hold.
    return is<QuizTypeFavorites>(type) || is<QuizTypeFavoritesAndMistakesInPack>(type);
}

std::optional<QuestionsPackId> packIdOf(const QuizType &type)
{
    // Returns a copy of the id, which stays valid after the quiz type is gone.
    return std::visit(
        [](const auto &t) -> std::optional<QuestionsPackId> {
            // Selects by the member's name at compile time: a type that kept its pack under
            // another name would build and yield no pack.
            if constexpr (requires { t.packId; })
                return t.packId;
            else
                return std::nullopt;
        },
        type);
}

// Every type names its own: a new type does not build until it says.
std::optional<std::chrono::seconds> fixedCountdownOf(const QuizType &type)
{
    return std::visit(Overloaded{
                          [](QuizTypeExam) { return kExamCountdown; },
                          [](QuizTypeExamForPassedQuestionPacks) { return kExamCountdown; },
                          [](QuizTypeVelmoraExam) { return kExamCountdown; },
                          [](QuizTypeMarathon) { return kMarathonCountdown; },
                          // The sprint's countdown is the user's choice.
                          [](QuizTypeSprint) { return kNoCountdown; },
                          [](QuizTypeShortExam) { return kNoCountdown; },
                          [](QuizTypeTraining) { return kNoCountdown; },
                          [](QuizTypeFavorites) { return kNoCountdown; },
                          [](QuizTypeFavoritesInPack) { return kNoCountdown; },
                          [](QuizTypeMistakesInPack) { return kNoCountdown; },
                          [](QuizTypeFavoritesAndMistakesInPack) { return kNoCountdown; },
                          [](const QuizTypeCorrectionWork &) { return kNoCountdown; },
                          [](QuizTypeRare) { return kNoCountdown; },
                          [](QuizTypeMistakes) { return kNoCountdown; },
                          [](QuizTypeNonStop) { return kNoCountdown; },
                          [](QuizTypeStreakExam) { return kNoCountdown; },
                      },
                      type);
}

// Every type names its own: a new type does not build until it says.
bool countsTimeSpent(const QuizType &type)
{
    // Independent of the countdown: an exam has a fixed one and gives false, the non-stop has none
    // and gives true, and the marathon has both.
    return std::visit(Overloaded{
                          [](QuizTypeSprint) { return true; },
                          [](QuizTypeNonStop) { return true; },
                          [](QuizTypeMarathon) { return true; },
                          [](QuizTypeExam) { return false; },
                          [](QuizTypeExamForPassedQuestionPacks) { return false; },
                          [](QuizTypeVelmoraExam) { return false; },
                          [](QuizTypeShortExam) { return false; },
                          [](QuizTypeTraining) { return false; },
                          [](QuizTypeFavorites) { return false; },
                          [](QuizTypeFavoritesInPack) { return false; },
                          [](QuizTypeMistakesInPack) { return false; },
                          [](QuizTypeFavoritesAndMistakesInPack) { return false; },
                          [](const QuizTypeCorrectionWork &) { return false; },
                          [](QuizTypeRare) { return false; },
                          [](QuizTypeMistakes) { return false; },
                          [](QuizTypeStreakExam) { return false; },
                      },
                      type);
}

} // namespace tavrimo
