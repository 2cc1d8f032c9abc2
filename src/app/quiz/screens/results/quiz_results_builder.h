#pragma once

#include "quiz/domain/quiz_state.h"
#include "quiz/screens/results/quiz_results_state.h"

#include <stdexcept>

namespace tavrimo {

// The streak exam hands over to the streak screens and never has a results page.
class NoResultsPageError : public std::logic_error {
public:
    NoResultsPageError() : std::logic_error("Streak exam doesnt have results page") {}
};

// Red below 70 %, yellow up to 89 %, green from 90 %.
CircularChartState circularChartOf(const QuizStateFinished &finished);

// The page's data for a finished quiz. `blockCompleted` tells whether a short exam's block was
// already marked completed. Throws NoResultsPageError for the streak exam.
QuizResultsStateData buildQuizResults(const QuizStateFinished &finished, bool blockCompleted);

} // namespace tavrimo
