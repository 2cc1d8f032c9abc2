#pragma once

#include "common/random_source.h"
#include "practice/model/practice_quiz_state.h"
#include "practice/screens/results/practice_quiz_results_state.h"

#include <QCoroTask>

namespace tavrimo {

class PracticeStationProgressRepository;

// The figures of one completed quiz; unanswered questions count as mistakes.
struct PracticeQuizResultStats {
    int correct = 0;
    int total = 0;
    int mistakes = 0;
    int percent = 0;

    static PracticeQuizResultStats from(const PracticeQuizCompletedState &quiz);
};

// One of the encouraging texts for the quiz type and the result, picked at random each time.
class PracticeQuizResultTextSelector {
public:
    explicit PracticeQuizResultTextSelector(RandomSource &random) : m_random(random) {}

    QString textFor(bool stationAlreadyMarked, int mistakes, int percent, const PracticeQuizType &type) const;
    // Every text the selector may give for these inputs.
    static QStringList candidates(bool stationAlreadyMarked, int mistakes, int percent, const PracticeQuizType &type);

private:
    RandomSource &m_random;
};

// A station counts as passed from this share of right answers.
inline constexpr int kStationPassPercent = 70;

// The results screen's state of a completed quiz. A done flag that cannot be read counts as not
// done, so the results are shown anyway.
class PracticeQuizResultsMapper {
public:
    PracticeQuizResultsMapper(PracticeStationProgressRepository &stations, PracticeQuizResultTextSelector texts)
        : m_stations(stations),
          m_texts(texts)
    {
    }

    QCoro::Task<PracticeQuizResultsStateData> map(PracticeQuizCompletedState quiz) const;

private:
    PracticeStationProgressRepository &m_stations;
    PracticeQuizResultTextSelector m_texts;
};

} // namespace tavrimo
