#pragma once

#include <QList>

#include <variant>

namespace tavrimo {

// The test questions of one station.
struct PracticeQuizTypeStation {
    int stationId = 0;
    bool operator==(const PracticeQuizTypeStation &) const = default;
};

// At most 30 of the least practised questions of all stations; every submit counts as a practice.
struct PracticeQuizTypeAllStations {
    bool operator==(const PracticeQuizTypeAllStations &) const = default;
};

// The questions of a finished quiz that were not answered correctly, taken again.
struct PracticeQuizTypeCorrectionWork {
    // Without repeats, in the order they were given.
    QList<int> failedQuestionIds;
    bool operator==(const PracticeQuizTypeCorrectionWork &) const = default;
};

using PracticeQuizType =
    std::variant<PracticeQuizTypeStation, PracticeQuizTypeAllStations, PracticeQuizTypeCorrectionWork>;

} // namespace tavrimo
