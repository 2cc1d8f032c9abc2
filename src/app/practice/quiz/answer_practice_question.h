#pragma once

#include "practice/model/practice_question_action.h"
#include "practice/model/practice_quiz_state.h"
#include "practice/question_types/practice_question_type_domain_registry.h"

#include <QCoroTask>

namespace tavrimo {

class PracticeQuestionFrequenciesRepository;
class PracticeQuizStateRepository;

struct PracticeQuizAnswerActionContext {
    CourseId courseId;
    PracticeQuizQuestionPtr question;
};

// Work done after a successful submit.
class PracticeQuizAnswerAction {
public:
    virtual ~PracticeQuizAnswerAction() = default;
    virtual QCoro::Task<> run(PracticeQuizAnswerActionContext context) = 0;
};

// One more practice of the submitted question.
class CapturePracticeQuestionFrequencyAction final : public PracticeQuizAnswerAction {
public:
    explicit CapturePracticeQuestionFrequencyAction(PracticeQuestionFrequenciesRepository &frequencies)
        : m_frequencies(frequencies)
    {
    }

    QCoro::Task<> run(PracticeQuizAnswerActionContext context) override;

private:
    PracticeQuestionFrequenciesRepository &m_frequencies;
};

// Only the all-stations quiz counts practices.
class PracticeQuizActionsProvider {
public:
    explicit PracticeQuizActionsProvider(PracticeQuestionFrequenciesRepository &frequencies)
        : m_frequencies(frequencies)
    {
    }

    QList<std::shared_ptr<PracticeQuizAnswerAction>> answerActionsFor(const PracticeQuizType &type) const;

private:
    PracticeQuestionFrequenciesRepository &m_frequencies;
};

// Submits the current question's answer; after a judgement the quiz type's actions run in turn.
// A submit that is refused (nothing chosen, a free slot, already submitted) changes and records nothing.
class AskPracticeQuestionInteractor {
public:
    AskPracticeQuestionInteractor(PracticeQuizStateRepository &state, PracticeQuestionTypeDomainRegistry registry,
                                  PracticeQuizActionsProvider actions)
        : m_state(state),
          m_registry(std::move(registry)),
          m_actions(actions)
    {
    }

    QCoro::Task<> run();

private:
    PracticeQuizStateRepository &m_state;
    PracticeQuestionTypeDomainRegistry m_registry;
    PracticeQuizActionsProvider m_actions;
};

// Applies an answer edit to the current question.
class DispatchPracticeQuestionActionInteractor {
public:
    DispatchPracticeQuestionActionInteractor(PracticeQuizStateRepository &state,
                                             PracticeQuestionTypeDomainRegistry registry)
        : m_state(state),
          m_registry(std::move(registry))
    {
    }

    void run(const PracticeQuestionAction &action);

private:
    PracticeQuizStateRepository &m_state;
    PracticeQuestionTypeDomainRegistry m_registry;
};

} // namespace tavrimo
