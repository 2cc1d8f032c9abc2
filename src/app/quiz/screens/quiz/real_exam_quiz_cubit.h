/*
 * Declares the state holder behind the exam's bottom bar. Its state is a variant with one
 * alternative per button layout, and each alternative carries just the neighbour ids that layout
 * can move to, so there is no placeholder id to check for. QML sees the alternative's kind string
 * through the buttons property, refreshed on stateChanged, and sends the user's taps back through
 * the three invokable methods.
 */
#pragma once

#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"
#include "domain/entities/question_id.h"

#include <QtQmlIntegration>
#include <memory>
#include <variant>

namespace tavrimo {

class FinishExamUseCase;
class GetQuizProgressInteractor;
class SelectCurrentQuestionInteractor;

// No neighbour question.
struct BottomBarButtonsStateEmpty {
    static constexpr const char *kind = "empty";
    // std::variant can be compared only when each alternative has an operator==, so even this
    // layout without fields defines one.
    bool operator==(const BottomBarButtonsStateEmpty &) const = default;
};

// The current question is the first.
struct BottomBarButtonsStateOnlyNext {
    static constexpr const char *kind = "onlyNext";
    QuestionId nextQuestionId;
    bool operator==(const BottomBarButtonsStateOnlyNext &) const = default;
};

// The current question has a neighbour on both sides, so both ids are set.
struct BottomBarButtonsStateNextAndPrev {
    static constexpr const char *kind = "nextAndPrev";
    QuestionId prevQuestionId;
    QuestionId nextQuestionId;
    bool operator==(const BottomBarButtonsStateNextAndPrev &) const = default;
};

// The current question is the last.
struct BottomBarButtonsStatePrevAndFinish {
    static constexpr const char *kind = "prevAndFinish";
    QuestionId prevQuestionId;
    bool operator==(const BottomBarButtonsStatePrevAndFinish &) const = default;
};

using BottomBarButtonsState = std::variant<BottomBarButtonsStateEmpty, BottomBarButtonsStateOnlyNext,
                                           BottomBarButtonsStateNextAndPrev, BottomBarButtonsStatePrevAndFinish>;

// The back, next and finish buttons of the full mock exam.
class RealExamQuizCubit : public TAVRIMO_STATE_HOLDER(StateHolder<BottomBarButtonsState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the quiz page")
    // The buttons' case: "empty", "onlyNext", "nextAndPrev" or "prevAndFinish".
    Q_PROPERTY(QString buttons READ kind NOTIFY stateChanged)
public:
    RealExamQuizCubit(std::shared_ptr<GetQuizProgressInteractor> progress,
                      std::shared_ptr<SelectCurrentQuestionInteractor> selectCurrentQuestion,
                      std::shared_ptr<FinishExamUseCase> finishExam, QObject *parent = nullptr);

    Q_INVOKABLE void nextQuestion();
    Q_INVOKABLE void prevQuestion();
    Q_INVOKABLE void finishExam();
    void close() override;

private:
    // The two services used by the invokable methods are kept here; the progress interactor passed
    // to the constructor gets no field.
    std::shared_ptr<SelectCurrentQuestionInteractor> m_selectCurrentQuestion;
    std::shared_ptr<FinishExamUseCase> m_finishExam;
    Subscription m_subscription;
};

} // namespace tavrimo
