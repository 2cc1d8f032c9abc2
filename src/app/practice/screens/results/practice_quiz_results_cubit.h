#pragma once

#include "common/reactive/stream.h"
#include "common/state/state_holder.h"
#include "practice/screens/results/practice_quiz_results_mapper.h"

#include <QtQml/qqmlregistration.h>

namespace tavrimo {

class PracticeRouter;

// The results of the completed practice quiz, read once; marking the station passed is the one
// thing it writes.
class PracticeQuizResultsCubit : public TAVRIMO_STATE_HOLDER(StateHolder<PracticeQuizResultsState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with the practice results page")
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    // {kind: "circular", progressPercent, completedCount, totalCount, color}, as the results chart reads it.
    Q_PROPERTY(QVariantMap chart READ chart NOTIFY stateChanged)
    // {kind: "mistakesBlock", mistakesCount, markMistakesGreen, text}.
    Q_PROPERTY(QVariantMap mistakesInfo READ mistakesInfo NOTIFY stateChanged)
    // "showDetails" or "markAsCompleted"; empty before the data.
    Q_PROPERTY(QString bottomButton READ bottomButton NOTIFY stateChanged)
    // True while the done flag is being written.
    Q_PROPERTY(bool marking READ marking NOTIFY markingChanged)
public:
    struct Services {
        Stream<PracticeQuizCompletedState> quizEnd;
        PracticeQuizResultsMapper mapper;
        PracticeStationProgressRepository &stations;
        PracticeRouter &router;
    };

    explicit PracticeQuizResultsCubit(Services services, QObject *parent = nullptr);

    QString title() const;
    QVariantMap chart() const;
    QVariantMap mistakesInfo() const;
    QString bottomButton() const;
    bool marking() const { return m_marking; }

    // The main button: marks the station, or opens the answers.
    Q_INVOKABLE void mainAction();
    // The secondary button: "Не отмечать", or "Закрыть".
    Q_INVOKABLE void secondaryAction();

    QCoro::Task<> markAsCompleted(PracticeStationId station);
    void skipMarkAsCompleted();
    void showDetailedResults();
    void closePage();

signals:
    void markingChanged();

private:
    QCoro::Task<> load();
    const PracticeQuizResultsStateData *data() const { return std::get_if<PracticeQuizResultsStateData>(&state()); }
    void showDetailsButton();
    void setMarking(bool marking);

    Services m_services;
    bool m_marking = false;
};

} // namespace tavrimo
