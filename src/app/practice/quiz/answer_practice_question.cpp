/*
 * Edits and submits the answer of the current question. Both interactors work inside
 * updateSession: the callback looks up the question, its progress and the rule for its class, then
 * returns a session with the new progress, or nullopt for no change. A submit also picks follow-up
 * actions by quiz type and runs them after the session update.
 */
#include "practice/quiz/answer_practice_question.h"

#include "practice/domain/practice_question_frequencies_repository.h"
#include "practice/quiz/practice_quiz_state_repository.h"

namespace tavrimo {

QCoro::Task<> CapturePracticeQuestionFrequencyAction::run(PracticeQuizAnswerActionContext context)
{
    auto writing =
        m_frequencies.incrementFrequencyQuestion({PracticeQuestionId{context.question->id, context.courseId}});
    co_await std::move(writing);
}

QList<std::shared_ptr<PracticeQuizAnswerAction>>
PracticeQuizActionsProvider::answerActionsFor(const PracticeQuizType &type) const
{
    // Other quiz types get an empty list, so a submit there changes the session and counts
    // nothing.
    if (std::holds_alternative<PracticeQuizTypeAllStations>(type))
        return {std::make_shared<CapturePracticeQuestionFrequencyAction>(m_frequencies)};
    return {};
}

QCoro::Task<> AskPracticeQuestionInteractor::run()
{
    // The callback fills both and the loop below reads them. They are set together and only after
    // a successful submit, so a refused one leaves no actions to run, and context has a value
    // whenever the loop body is reached.
    QList<std::shared_ptr<PracticeQuizAnswerAction>> actions;
    std::optional<PracticeQuizAnswerActionContext> context;
    m_state.updateSession([&](const PracticeQuizContentPtr &content,
                              const PracticeQuizSessionPtr &session) -> std::optional<PracticeQuizSessionState> {
        const PracticeQuizQuestionPtr question = session->currentQuestion(*content);
        const PracticeQuestionProgressPtr progress = question ? session->progressFor(question->id) : nullptr;
        const PracticeQuestionSubmitter *submitter = question ? m_registry.submitterFor(*question) : nullptr;
        if (!progress || !submitter)
            return std::nullopt;
        PracticeQuestionProgressPtr submitted = submitter->submit(*progress, *question);
        if (!submitted)
            return std::nullopt;
        actions = m_actions.answerActionsFor(content->type);
        context = PracticeQuizAnswerActionContext{content->courseId, question};
        return session->withProgress(std::move(submitted), question->id);
    });
    for (const std::shared_ptr<PracticeQuizAnswerAction> &action : actions) {
        // Each action finishes before the next one starts. If one throws, the later ones do not
        // run, though the session update has already been made.
        auto running = action->run(*context);
        co_await std::move(running);
    }
}

void DispatchPracticeQuestionActionInteractor::run(const PracticeQuestionAction &action)
{
    m_state.updateSession([&](const PracticeQuizContentPtr &content,
                              const PracticeQuizSessionPtr &session) -> std::optional<PracticeQuizSessionState> {
        const PracticeQuizQuestionPtr question = session->currentQuestion(*content);
        const PracticeQuestionProgressPtr progress = question ? session->progressFor(question->id) : nullptr;
        const PracticeQuestionActionReducer *reducer = question ? m_registry.reducerFor(*question) : nullptr;
        if (!progress || !reducer)
            return std::nullopt;
        // A null result, such as for a choice made after the submit, leaves the session as it is.
        PracticeQuestionProgressPtr next = reducer->reduce(action, *progress, *question);
        if (!next)
            return std::nullopt;
        return session->withProgress(std::move(next), question->id);
    });
}

} // namespace tavrimo
