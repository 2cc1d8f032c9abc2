#pragma once

#include "common/reactive/stream.h"
#include "common/state/state_holder.h"
#include "practice/quiz/practice_quiz_interactors.h"
#include "practice/screens/review/practice_review_cards.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tavrimo {

struct PracticeDetailedResultsStateEmpty {
    static constexpr const char *kind = "empty";
    bool operator==(const PracticeDetailedResultsStateEmpty &) const = default;
};

struct PracticeDetailedResultsStateData {
    static constexpr const char *kind = "data";
    QList<PracticeDetailedResultQuestionState> mistakes;
    QList<PracticeDetailedResultQuestionState> allQuestions;
    bool isCorrectionWorkAvailable = false;
    bool operator==(const PracticeDetailedResultsStateData &) const = default;
};

using PracticeDetailedResultsState = std::variant<PracticeDetailedResultsStateEmpty, PracticeDetailedResultsStateData>;

// The answer review of the completed practice quiz, read once; starts the correction work over
// the questions not answered rightly.
class PracticeDetailedResultsCubit : public TAVRIMO_STATE_HOLDER(StateHolder<PracticeDetailedResultsState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with the practice answer review")
    // Cards of practiceReviewCard.
    Q_PROPERTY(QVariantList mistakes READ mistakes NOTIFY mistakesChanged)
    Q_PROPERTY(QVariantList allQuestions READ allQuestions NOTIFY allQuestionsChanged)
    Q_PROPERTY(bool isCorrectionWorkAvailable READ isCorrectionWorkAvailable NOTIFY stateChanged)
public:
    struct Services {
        Stream<PracticeQuizCompletedState> quizEnd;
        // Starts the correction work and opens the quiz screen once it started.
        OpenPracticeQuizUseCase openQuiz;
        PracticeRouter &router;
    };

    explicit PracticeDetailedResultsCubit(Services services, QObject *parent = nullptr);

    QVariantList mistakes() const;
    QVariantList allQuestions() const;
    bool isCorrectionWorkAvailable() const;

    // Throws when the completed quiz has no mistakes.
    QCoro::Task<> onStartCorrectionWork();
    Q_INVOKABLE void startCorrectionWork();
    Q_INVOKABLE void closePage();

signals:
    void mistakesChanged();
    void allQuestionsChanged();

private:
    QCoro::Task<> load();
    const PracticeDetailedResultsStateData *data() const
    {
        return std::get_if<PracticeDetailedResultsStateData>(&state());
    }

    Services m_services;
};

} // namespace tavrimo
