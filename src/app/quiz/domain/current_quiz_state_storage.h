#pragma once

#include "quiz/domain/quiz_state.h"

#include <QCoroTask>
#include <optional>
#include <stdexcept>

namespace tavrimo {

// The saved quiz itself cannot become a running quiz again; the message says why.
class SavedQuizError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keeps the running quiz across restarts.
class CurrentQuizStateStorage {
public:
    virtual ~CurrentQuizStateStorage() = default;

    // Replaces the stored quiz; throws when it cannot be written, leaving the previous one.
    virtual void save(const QuizStateInProgress &state) = 0;
    // The stored quiz, or none when nothing is stored. A stored quiz that cannot run again
    // (damaged, too large, or naming questions the course no longer has) fails the read with
    // SavedQuizError and is set aside, so it never fails a later start. Any other failure (the
    // database that holds its questions) leaves it where it is.
    virtual QCoro::Task<std::optional<QuizStateInProgress>> getCurrentQuizState() = 0;
    virtual void clear() = 0;
};

} // namespace tavrimo
