#pragma once

namespace tavrimo {

// Where the results pages lead.
class QuizResultsRouter {
public:
    virtual ~QuizResultsRouter() = default;

    // Takes the place of the current route, so closing it shows the screen below the results.
    virtual void showDetailedResults() = 0;
    virtual void back() = 0;
};

} // namespace tavrimo
