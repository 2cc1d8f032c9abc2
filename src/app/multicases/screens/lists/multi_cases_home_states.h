#pragma once

#include "multicases/screens/lists/multi_case_cells.h"

#include <variant>

namespace tavrimo {

// The states of the clinical cases tab and the pure functions that build them from the tab's inputs.

struct MultiCasesHomeInputs {
    std::vector<MultiCaseUserProgress> progress;
    std::vector<MultiCasesTopic> topics;
    QSet<MultiCaseId> favorites;
    // In case order; empty when the course's cases are not in memory.
    MultiCaseList cases;
    // The topics have been read once: until then the tab is loading, not out of date.
    bool topicsRead = false;
};

struct MultiCasesHomeStateLoading {
    static constexpr const char *kind = "loading";
    bool operator==(const MultiCasesHomeStateLoading &) const = default;
};

// The course has no case topics on this device.
struct MultiCasesHomeStateNeedUpdate {
    static constexpr const char *kind = "needUpdate";
    bool courseUpdating = false;
    bool operator==(const MultiCasesHomeStateNeedUpdate &) const = default;
};

struct MultiCasesHomeStateData {
    static constexpr const char *kind = "data";
    MultiCasesTopicsListState topicsList;
    std::vector<SingleMultiCaseState> favorites;
    bool operator==(const MultiCasesHomeStateData &) const = default;
};

using MultiCasesHomeState =
    std::variant<MultiCasesHomeStateLoading, MultiCasesHomeStateNeedUpdate, MultiCasesHomeStateData>;

// The small layout: topics and favourites, diagnoses always shown. `checking` marks a need-update
// state while an update check runs.
MultiCasesHomeState smallHomeStateOf(const MultiCasesHomeInputs &inputs, bool checking);

// The right-hand pane of the large layout: the selected topic's cases.
struct MultiCasesHomeLargePane {
    QString topicTitle;
    int multiCasesCount = 0;
    int learnedPercent = 0;
    int favoritesCount = 0;
    bool showOnlyFavorites = false;
    bool showDiagnosis = true;
    std::vector<SingleMultiCaseState> cells;
    bool operator==(const MultiCasesHomeLargePane &) const = default;
};

struct MultiCasesHomeLargeStateData {
    static constexpr const char *kind = "data";
    std::vector<MultiCasesTopicCellState> topics;
    int totalCount = 0;
    int totalLearned = 0;
    std::vector<SingleMultiCaseState> favorites;
    MultiCasesTopicId selectedTopicId;
    MultiCasesHomeLargePane pane;
    bool operator==(const MultiCasesHomeLargeStateData &) const = default;
};

using MultiCasesHomeLargeState =
    std::variant<MultiCasesHomeStateLoading, MultiCasesHomeStateNeedUpdate, MultiCasesHomeLargeStateData>;

// What the user chose on the large layout.
struct MultiCasesHomeLargeChoices {
    // The first topic when absent or no longer there.
    std::optional<MultiCasesTopicId> requestedTopicId;
    bool showOnlyFavorites = false;
    bool showDiagnosis = true;
};

MultiCasesHomeLargeState largeHomeStateOf(const MultiCasesHomeInputs &inputs, const MultiCasesHomeLargeChoices &choices,
                                          bool checking);

} // namespace tavrimo
