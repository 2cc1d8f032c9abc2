/*
 * Declares the state and the holder for a layout that shows one question at a time. The state
 * pairs an optional question view with its answered flag, and the getters read it directly, so the
 * three properties share the stateChanged signal.
 */
#pragma once

#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"
#include "questions_pager_cubit.h"

#include <QtQmlIntegration>
#include <memory>

namespace tavrimo {

struct SingleQuestionState {
    static constexpr const char *kind = "single";
    // Empty until the first current question arrives; until then question() returns an empty map
    // and hasQuestion is false.
    std::optional<QuestionViewState> question;
    bool isAnswered = false;

    bool operator==(const SingleQuestionState &) const = default;
};

// The current question of the sprint, marathon and non-stop layouts, results shown at once.
class SingleQuestionCubit : public TAVRIMO_STATE_HOLDER(StateHolder<SingleQuestionState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the quiz page")
    Q_PROPERTY(bool hasQuestion READ hasQuestion NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap question READ question NOTIFY stateChanged)
    Q_PROPERTY(bool isAnswered READ isAnswered NOTIFY stateChanged)
public:
    struct Services {
        std::shared_ptr<AnswerQuestionUseCase> answerQuestion;
        std::shared_ptr<GetQuizProgressInteractor> progress;
        std::shared_ptr<GoToActualQuestionUseCase> goToActualQuestion;
        OpenImage openImage;
    };

    explicit SingleQuestionCubit(Services services, QObject *parent = nullptr);

    bool hasQuestion() const { return state().question.has_value(); }
    QVariantMap question() const;
    bool isAnswered() const { return state().isAnswered; }

    Q_INVOKABLE void answerQuestion(int answerId);
    Q_INVOKABLE void openImage(const QString &address);
    Q_INVOKABLE void goToActualQuestion();
    void close() override;

private:
    Services m_services;
    // Its callback emits through this holder, so close() cancels it before the base class closes.
    Subscription m_subscription;
};

} // namespace tavrimo
