/*
 * Defines the progress rows a sync exchanges as plain value types and joins them in one variant.
 * The position of a type in that variant is its kind, found at compile time by deltaKindOf and at
 * run time by deltaKind. Reordering the alternatives therefore renumbers the kinds, and the table
 * behind deltaKindName must be reordered with them.
 */
#pragma once

#include "domain/entities/multi_case_id.h"
#include "domain/entities/multi_case_medal.h"
#include "domain/entities/practice_ids.h"
#include "domain/entities/question_id.h"
#include "domain/entities/questions_pack_id.h"

#include <QString>
#include <type_traits>
#include <variant>
#include <vector>

namespace tavrimo {

// One synchronised progress row, keyed by course and item.

struct CompletedBlockDelta {
    QuestionsPackId id;
    bool isFinished = false;
    int bestPercent = 0;
    // The defaulted comparison covers every member, the id included, so a field added later takes
    // part without further work.
    bool operator==(const CompletedBlockDelta &) const = default;
};

struct FavoriteQuestionDelta {
    QuestionId id;
    bool isFavorite = false;
    bool isLearned = false;
    bool operator==(const FavoriteQuestionDelta &) const = default;
};

struct QuestionMistakeDelta {
    QuestionId id;
    bool haveMistake = false;
    int mistakeCount = 0;
    bool operator==(const QuestionMistakeDelta &) const = default;
};

struct QuestionRarityDelta {
    QuestionId id;
    int appearancesCount = 0;
    bool operator==(const QuestionRarityDelta &) const = default;
};

// Shares its id type with MultiCaseProgressDelta, so the delta's type, not its id, tells the two
// rows apart.
struct FavoriteMultiCaseDelta {
    MultiCaseId id;
    bool isFavorite = false;
    bool operator==(const FavoriteMultiCaseDelta &) const = default;
};

struct MultiCaseProgressDelta {
    MultiCaseId id;
    MultiCaseMedal medal = MultiCaseMedal::none;
    int bestResult = 0;
    int totalQuestionsCount = 0;
    bool operator==(const MultiCaseProgressDelta &) const = default;
};

struct PracticeStationProgressDelta {
    PracticeStationId id;
    bool isDone = false;
    bool operator==(const PracticeStationProgressDelta &) const = default;
};

struct PracticeQuestionRarityDelta {
    PracticeQuestionId id;
    int appearancesCount = 0;
    bool operator==(const PracticeQuestionRarityDelta &) const = default;
};

// The kinds in the fixed channel order; a delta's kind is its alternative.
using ProgressDelta = std::variant<CompletedBlockDelta, FavoriteQuestionDelta, QuestionMistakeDelta,
                                   QuestionRarityDelta, FavoriteMultiCaseDelta, MultiCaseProgressDelta,
                                   PracticeStationProgressDelta, PracticeQuestionRarityDelta>;
using ProgressDeltas = std::vector<ProgressDelta>;

using ProgressDeltaKind = std::size_t;
// Grows with the variant. The name table takes its size from here, so a new alternative without a
// name gets an empty string there.
inline constexpr ProgressDeltaKind kProgressDeltaKinds = std::variant_size_v<ProgressDelta>;

// Tries the alternatives from index 0 upwards: QuestionMistakeDelta fails at 0 and 1 and yields 2.
// A type that is not an alternative runs past the last index and does not compile.
template <typename Delta, ProgressDeltaKind I = 0>
constexpr ProgressDeltaKind deltaKindOf()
{
    if constexpr (std::is_same_v<std::variant_alternative_t<I, ProgressDelta>, Delta>)
        return I;
    else
        return deltaKindOf<Delta, I + 1>();
}

// A variant left valueless by an exception gives variant_npos, which deltaKindName reports as
// unknown.
inline ProgressDeltaKind deltaKind(const ProgressDelta &delta)
{
    return delta.index();
}

QString deltaKindName(ProgressDeltaKind kind);

} // namespace tavrimo
