#pragma once

#include "common/reactive/stream.h"
#include "practice/model/practice_quiz_state.h"

#include <QCoroTask>
#include <functional>

namespace tavrimo {

// The holder of the one practice quiz of the process; a quiz in progress is mirrored to a file.
class PracticeQuizStateRepository {
public:
    using SessionChange = std::function<std::optional<PracticeQuizSessionState>(const PracticeQuizContentPtr &,
                                                                                const PracticeQuizSessionPtr &)>;
    using StateChange =
        std::function<std::optional<PracticeQuizState>(const PracticeQuizContentPtr &, const PracticeQuizSessionPtr &)>;

    virtual ~PracticeQuizStateRepository() = default;

    // The latest state first, then every change.
    virtual Stream<PracticeQuizState> currentState() const = 0;
    virtual PracticeQuizState getCurrentState() const = 0;
    // Publishes the state; a quiz in progress is then saved, any other state removes the saved one.
    virtual void setState(PracticeQuizState state) = 0;
    // Only while a quiz is in progress: a session the change gives is published (and saved).
    virtual void updateSession(const SessionChange &change) = 0;
    // Only while a quiz is in progress: a state the change gives is published.
    virtual void updateInProgressState(const StateChange &change) = 0;
    // Publishes the saved quiz without writing it again; false when there is none.
    virtual QCoro::Task<bool> restoreCurrentState() = 0;
    // Removes the saved quiz; what is published stays.
    virtual void clearCurrentState() = 0;
};

// The file behind the holder.
class CurrentPracticeQuizStateStorage {
public:
    virtual ~CurrentPracticeQuizStateStorage() = default;
    // Throws when it cannot write.
    virtual void save(const PracticeQuizInProgressState &state) = 0;
    virtual QCoro::Task<std::optional<PracticeQuizInProgressState>> getCurrentQuizState() = 0;
    virtual void clear() = 0;
};

} // namespace tavrimo
