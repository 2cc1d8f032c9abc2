/*
 * Models the exam statistics screen as a variant of three states, so exactly one holds at a time.
 * A default-constructed state is loading, the variant's first alternative. Each state names itself
 * through its kind text.
 */
#pragma once

#include "exam_statistics/data/exam_statistics.h"

#include <memory>
#include <variant>

namespace tavrimo {

struct ExamStatisticsStateLoading {
    static constexpr const char *kind = "loading";
    bool operator==(const ExamStatisticsStateLoading &) const = default;
};

// Compared by the statistics' identity: each load is a new state.
struct ExamStatisticsStateData {
    static constexpr const char *kind = "data";
    std::shared_ptr<const ExamStatistics> examStatistics;
    bool operator==(const ExamStatisticsStateData &) const = default;
};

enum class ExamStatisticsInfoState { unauthorized, empty, loadFailed, clearFailed };

struct ExamStatisticsStateInfo {
    static constexpr const char *kind = "info";
    // Gives the struct a defined value when no reason is passed; clearFailed and the others must
    // be set explicitly.
    ExamStatisticsInfoState infoState = ExamStatisticsInfoState::empty;
    bool operator==(const ExamStatisticsStateInfo &) const = default;
};

using ExamStatisticsState = std::variant<ExamStatisticsStateLoading, ExamStatisticsStateData, ExamStatisticsStateInfo>;

} // namespace tavrimo
