#pragma once

#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"
#include "practice/quiz/answer_practice_question.h"
#include "practice/quiz/practice_quiz_interactors.h"
#include "practice/screens/quiz/practice_quiz_view_state.h"

#include <memory>

namespace tavrimo {

class PracticeQuizStateRepository;
class PracticeRouter;

// The state holder of the practice quiz screen: follows the one practice quiz and hands every
// gesture to the quiz operations.
class PracticeQuizCubit : public TAVRIMO_STATE_HOLDER(StateHolder<PracticeQuizViewState>) {
    Q_OBJECT
public:
    struct Services {
        PracticeQuizStateRepository &state;
        PracticeRouter &router;
        AskPracticeQuestionInteractor ask;
        DispatchPracticeQuizActionInteractor dispatchQuizAction;
        DispatchPracticeQuestionActionInteractor dispatchQuestionAction;
        FinishPracticeQuizUseCase finish;
    };

    explicit PracticeQuizCubit(Services services, QObject *parent = nullptr);

    void init();
    void onSelectQuestion(int index);
    void onQuestionAction(const PracticeQuestionAction &action);
    QCoro::Task<> onSubmit();
    QCoro::Task<> onNextQuestion();
    QCoro::Task<> onClosePage();
    void close() override;

private:
    void follow(const PracticeQuizState &quiz);

    Services m_services;
    Subscription m_subscription;
    // One submit, finish or exit at a time: a double click is one press.
    std::shared_ptr<bool> m_busy = std::make_shared<bool>(false);
};

} // namespace tavrimo
