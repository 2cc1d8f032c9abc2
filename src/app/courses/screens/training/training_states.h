/*
 * Defines the values that the training holders publish and their views read. Each page state is a
 * variant: loading, a ready form with the cells and counts, and for themes also an empty form. The
 * types compare member by member, so two states are equal only if their counts, cells and any
 * filter all match.
 */
#pragma once

#include "courses/screens/training/training_filter.h"
#include "domain/entities/questions_pack.h"

#include <QList>
#include <QString>
#include <memory>
#include <variant>

namespace tavrimo {

// Packs compare by what they are: the same pack object read again is the same cell.
using RangePack = std::shared_ptr<const RangeQuestionsPack>;
using SectionPack = std::shared_ptr<const SectionedQuestionsPack>;

// The comparison covers the pack pointer and not the pack's contents: two separately allocated
// packs with the same start and end make unequal cells.
struct TrainingRangesCellState {
    RangePack pack;
    bool isCompleted = false;
    bool operator==(const TrainingRangesCellState &) const = default;
};

struct RangeBlockCardState {
    // Shares ownership, so the pack lives as long as a state refers to it. It must not be null,
    // because makeShownCells() reads its start and end without a check.
    RangePack pack;
    bool isCompleted = false;
    int mistakesCount = 0;
    int favoritesCount = 0;
    int bestResult = 0;
    bool operator==(const RangeBlockCardState &) const = default;
};

// Mobile themes cell and large theme card carry the same fields.
struct SectionCardState {
    SectionPack pack;
    int totalQuestionsCount = 0;
    int favoriteQuestionsCount = 0;
    bool isCompleted = false;
    bool operator==(const SectionCardState &) const = default;
};
using TrainingSectionsCellState = SectionCardState;

// It has no data, so any two are equal. As the first alternative of the page variants, it is also
// what a default-constructed state holds.
struct TrainingLoading {
    // Being static, the tag is not part of the comparison.
    static constexpr const char *kind = "loading";
    bool operator==(const TrainingLoading &) const = default;
};

struct TrainingRangesReady {
    static constexpr const char *kind = "ready";
    int rangesCount = 0;
    int completedRangesCount = 0;
    QList<TrainingRangesCellState> cells;
    bool operator==(const TrainingRangesReady &) const = default;
};
using TrainingRangesPageState = std::variant<TrainingLoading, TrainingRangesReady>;

struct TrainingRangesLargeReady {
    static constexpr const char *kind = "ready";
    int rangesCount = 0;
    int completedRangesCount = 0;
    // Kept in the state because makeShownCells() reads it from there; a changed filter makes the
    // state unequal even when the cells are the same.
    TrainingFilter filter = TrainingFilter::all;
    // Every block; the view applies the filter.
    QList<RangeBlockCardState> cells;
    bool operator==(const TrainingRangesLargeReady &) const = default;
};
using TrainingRangesLargeState = std::variant<TrainingLoading, TrainingRangesLargeReady>;

// Used when the course has no section packs. The name may be empty, so test for this alternative
// and not for the text.
struct TrainingSectionsEmpty {
    static constexpr const char *kind = "empty";
    QString courseName;
    bool operator==(const TrainingSectionsEmpty &) const = default;
};

struct TrainingSectionsData {
    static constexpr const char *kind = "data";
    QList<TrainingSectionsCellState> cells;
    int completedSectionsCount = 0;
    int totalSectionsCount = 0;
    bool operator==(const TrainingSectionsData &) const = default;
};
using TrainingSectionsState = std::variant<TrainingLoading, TrainingSectionsData, TrainingSectionsEmpty>;

// Since the cells are filtered, their number is that of the shown cards, and the total has to be
// stored separately.
struct TrainingSectionsLargeReady {
    static constexpr const char *kind = "ready";
    int totalSectionsCount = 0;
    int completedSectionsCount = 0;
    TrainingFilter filter = TrainingFilter::all;
    // Only the themes that pass the filter.
    QList<SectionCardState> cells;
    bool operator==(const TrainingSectionsLargeReady &) const = default;
};
using TrainingSectionsLargeState = std::variant<TrainingLoading, TrainingSectionsLargeReady, TrainingSectionsEmpty>;

} // namespace tavrimo
