/*
 * Holds what the non-stop quiz's progress row shows and exposes it to QML. Both properties are
 * read from one state and share its change signal, so a new share also makes the view read the
 * time text again. The text is formed on reading; the state keeps plain milliseconds.
 */
#pragma once

#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"

#include <QtQmlIntegration>
#include <chrono>
#include <memory>

namespace tavrimo {

class GetQuizProgressInteractor;
class QuizStateRepository;

struct NonStopQuizState {
    static constexpr const char *kind = "nonStop";
    // The share of questions answered, 0 to 1.
    double progress = 0.0;
    std::chrono::milliseconds quizDuration{0};

    bool operator==(const NonStopQuizState &) const = default;
};

// The progress row of the non-stop quiz: answered share and elapsed time.
class NonStopQuizCubit : public TAVRIMO_STATE_HOLDER(StateHolder<NonStopQuizState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the quiz page")
    Q_PROPERTY(double progress READ progress NOTIFY stateChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY stateChanged)
public:
    NonStopQuizCubit(QuizStateRepository &quizState, std::shared_ptr<GetQuizProgressInteractor> progress,
                     QObject *parent = nullptr);

    double progress() const { return state().progress; }
    // "hh:mm:ss"
    QString durationText() const;
    void close() override;

private:
    // Kept as members so that close can end both streams.
    Subscription m_durations;
    Subscription m_answers;
};

} // namespace tavrimo
