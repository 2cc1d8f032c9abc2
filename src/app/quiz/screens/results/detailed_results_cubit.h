#pragma once

#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"
#include "quiz/domain/quiz_state.h"
#include "quiz/screens/quiz/question_numbers_model.h"
#include "quiz/screens/results/detailed_results_state.h"

#include <QCoroTask>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavrimo {

class ChangeQuestionFavoriteUseCase;
class CourseUserDataRepository;
class FavoritesRepository;
class GetQuizEndInteractor;
class QuizResultsRouter;
class ShowTooltipInteractor;
class StartQuizUseCase;

// The finished quiz question by question: the right answer, what the user chose, the favourite marks.
class DetailedResultsCubit : public TAVRIMO_STATE_HOLDER(StateHolder<DetailedResultsState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with the detailed results page")
    // [{position, number, text, rightAnswer, answeredCorrectly, answered, chosenAnswer, isFavorite}];
    // position is the question's place in `all`.
    Q_PROPERTY(QVariantList all READ all NOTIFY allChanged)
    Q_PROPERTY(QVariantList mistakes READ mistakes NOTIFY mistakesChanged)
    // Rows of number, isCurrent, isEnabled and style, for the question numbers grid.
    Q_PROPERTY(tavrimo::QuestionNumbersModel *cells READ cells CONSTANT)
    Q_PROPERTY(bool offersCorrectionWork READ offersCorrectionWork NOTIFY stateChanged)
public:
    struct Services {
        CourseUserDataRepository &courses;
        FavoritesRepository &favorites;
        std::shared_ptr<GetQuizEndInteractor> quizEnd;
        std::shared_ptr<StartQuizUseCase> startQuiz;
        std::shared_ptr<ChangeQuestionFavoriteUseCase> changeFavorite;
        std::shared_ptr<ShowTooltipInteractor> tooltips;
        std::shared_ptr<QuizResultsRouter> router;
    };

    explicit DetailedResultsCubit(Services services, QObject *parent = nullptr);

    QVariantList all() const;
    QVariantList mistakes() const;
    QuestionNumbersModel *cells() const { return m_cells; }
    bool offersCorrectionWork() const { return state().offersCorrectionWork; }

    // The question at that place in `all`.
    Q_INVOKABLE void toggleFavorite(int position);
    QCoro::Task<> toggleFavorite(DetailedResultQuestionState question);
    // Once per page: the start replaces the page, and a second activation meanwhile would otherwise
    // wait for the next finished quiz and start another correction work behind it.
    Q_INVOKABLE void onStartCorrectionWork();
    QCoro::Task<> startCorrectionWork();
    Q_INVOKABLE void onClosePage();

    void close() override;

signals:
    void allChanged();
    void mistakesChanged();

private:
    QCoro::Task<> load();
    void show(const QuizStateFinished &finished, const QSet<QuestionId> &favorites);

    Services m_services;
    Subscription m_favorites;
    bool m_tooltipShown = false;
    bool m_correctionWorkStarted = false;
    QuestionNumbersModel *m_cells;
};

} // namespace tavrimo
