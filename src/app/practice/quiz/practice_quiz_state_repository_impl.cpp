/*
 * Keeps the practice quiz state in memory and mirrors changes to storage. Updates read the current
 * state, hand its content and session to a callback and pass what it returns to setState, which
 * publishes first and then mirrors. Restoring goes the other way, from storage straight to the
 * subject.
 */
#include "practice/quiz/practice_quiz_state_repository_impl.h"

#include "common/logging/log_categories.h"

namespace tavrimo {

PracticeQuizStateRepositoryImpl::PracticeQuizStateRepositoryImpl(CurrentPracticeQuizStateStorage &storage)
    : m_storage(storage)
{
}

void PracticeQuizStateRepositoryImpl::setState(PracticeQuizState state)
{
    m_state.add(state);
    mirror(state);
}

void PracticeQuizStateRepositoryImpl::mirror(const PracticeQuizState &state)
{
    // The quiz goes on when its file cannot be written; it is only not restorable then.
    try {
        if (const auto *running = std::get_if<PracticeQuizInProgressState>(&state))
            m_storage.save(*running);
        else
            m_storage.clear();
    } catch (const std::exception &error) {
        qCWarning(lcPractice).noquote() << "the practice quiz was not saved:" << error.what();
    }
}

void PracticeQuizStateRepositoryImpl::updateSession(const SessionChange &change)
{
    // This copy keeps the content and session alive while the change runs; running points into it.
    const PracticeQuizState current = getCurrentState();
    const auto *running = std::get_if<PracticeQuizInProgressState>(&current);
    if (!running)
        return;
    const PracticeQuizContentPtr content = running->content;
    // An empty result leaves both the published state and the file as they were.
    std::optional<PracticeQuizSessionState> session = change(content, running->session);
    if (session)
        setState(PracticeQuizInProgressState{content,
                                             std::make_shared<const PracticeQuizSessionState>(std::move(*session))});
}

void PracticeQuizStateRepositoryImpl::updateInProgressState(const StateChange &change)
{
    const PracticeQuizState current = getCurrentState();
    const auto *running = std::get_if<PracticeQuizInProgressState>(&current);
    if (!running)
        return;
    // The next state need not be a quiz in progress; an idle one, for example, makes mirror clear
    // the file.
    if (std::optional<PracticeQuizState> next = change(running->content, running->session))
        setState(std::move(*next));
}

QCoro::Task<bool> PracticeQuizStateRepositoryImpl::restoreCurrentState()
{
    auto reading = m_storage.getCurrentQuizState();
    std::optional<PracticeQuizInProgressState> saved = co_await std::move(reading);
    if (!saved)
        co_return false;
    m_state.add(std::move(*saved));
    co_return true;
}

void PracticeQuizStateRepositoryImpl::clearCurrentState()
{
    m_storage.clear();
}

} // namespace tavrimo
