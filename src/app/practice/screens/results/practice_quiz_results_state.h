/*
 * Defines what the results page can show, as a variant of two plain value types: an empty state
 * before the quiz has been read, and the data once it has been mapped. The types compare member by
 * member, so two states are equal only when their texts, figures, button and station all match.
 */
#pragma once

#include "components/result_charts/chart_color.h"
#include "domain/entities/practice_ids.h"

#include <QString>

#include <optional>
#include <variant>

namespace tavrimo {

struct PracticeQuizResultsStateEmpty {
    static constexpr const char *kind = "empty";
    bool operator==(const PracticeQuizResultsStateEmpty &) const = default;
};

// The mistakes card: their number, green when there are none, and the encouraging text.
struct PracticeMistakesInfo {
    int mistakesCount = 0;
    bool markMistakesGreen = false;
    QString text;
    bool operator==(const PracticeMistakesInfo &) const = default;
};

enum class PracticeQuizResultsBottomButton { showDetails, markAsCompleted };

// The percentage is completedCount out of totalCount, rounded to a whole number: 2 of 3 is stored
// as 67.
struct PracticeResultsChart {
    int progressPercent = 0;
    int completedCount = 0;
    int totalCount = 0;
    ChartColor color = ChartColor::red;
    bool operator==(const PracticeResultsChart &) const = default;
};

// When bottomButton is markAsCompleted, stationId has to be set, because the main button has
// nothing to mark without it.
struct PracticeQuizResultsStateData {
    static constexpr const char *kind = "data";
    // The station that may be marked passed: station quizzes only.
    std::optional<PracticeStationId> stationId;
    QString title;
    PracticeMistakesInfo mistakesInfo;
    PracticeQuizResultsBottomButton bottomButton = PracticeQuizResultsBottomButton::showDetails;
    PracticeResultsChart chart;
    bool operator==(const PracticeQuizResultsStateData &) const = default;
};

using PracticeQuizResultsState = std::variant<PracticeQuizResultsStateEmpty, PracticeQuizResultsStateData>;

} // namespace tavrimo
