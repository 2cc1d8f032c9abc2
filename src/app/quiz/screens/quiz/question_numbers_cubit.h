/*
 * Pairs an emitted state with a row model for the question cells. The current index and the
 * remaining count are read through properties that share the stateChanged signal. The cells reach
 * QML through one constant model pointer, so views bind to it once and follow its row changes.
 */
#pragma once

#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"
#include "domain/entities/question_id.h"
#include "quiz/screens/quiz/question_numbers_cell_state.h"
#include "quiz/screens/quiz/question_numbers_model.h"

#include <QList>
#include <QtQmlIntegration>
#include <memory>

namespace tavrimo {

class GetQuizProgressInteractor;
class SelectCurrentQuestionInteractor;

struct QuestionNumbersState {
    static constexpr const char *kind = "numbers";
    // The first current cell, -1 when none.
    int currentIndex = 0;
    QList<QuestionNumbersCellState> cells;

    // Compares the index and then the cells in order, so one differing cell makes two states
    // unequal.
    bool operator==(const QuestionNumbersState &) const = default;
};

// One numbered cell per question of the running quiz, for the strip and the grid.
class QuestionNumbersCubit : public TAVRIMO_STATE_HOLDER(StateHolder<QuestionNumbersState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the quiz page")
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY stateChanged)
    Q_PROPERTY(int remainingCount READ remainingCount NOTIFY stateChanged)
    Q_PROPERTY(tavrimo::QuestionNumbersModel *cells READ cells CONSTANT)
public:
    QuestionNumbersCubit(std::shared_ptr<GetQuizProgressInteractor> progress,
                         std::shared_ptr<SelectCurrentQuestionInteractor> selectCurrentQuestion,
                         QObject *parent = nullptr);

    int currentIndex() const { return state().currentIndex; }
    // Cells without a chosen answer.
    int remainingCount() const;
    // Declared CONSTANT to QML, so the pointer must stay the same for the holder's life; new cells
    // go into the same model.
    QuestionNumbersModel *cells() const { return m_cells; }

    Q_INVOKABLE void start(bool freeNavigation, bool showResult);
    Q_INVOKABLE void selectQuestion(int position);
    void close() override;

private:
    std::shared_ptr<GetQuizProgressInteractor> m_progress;
    std::shared_ptr<SelectCurrentQuestionInteractor> m_selectCurrentQuestion;
    QuestionNumbersModel *m_cells;
    QList<QuestionId> m_questionIds;
    // Declared last and so destroyed first, before the ids and the interactors above it.
    Subscription m_subscription;
};

} // namespace tavrimo
