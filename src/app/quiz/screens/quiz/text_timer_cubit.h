#pragma once

#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"

#include <QtQmlIntegration>

namespace tavrimo {

class QuizStateRepository;

// The label of the countdown, chosen by the quiz type.
enum class TimerTextType { exam, marathon, sprint, noText };

struct TextTimerWidgetState {
    static constexpr const char *kind = "timer";
    QString time = QStringLiteral("00:00");
    TimerTextType type = TimerTextType::noText;

    // The label of the full-width bar: the type's words followed by the time.
    QString text() const;
    // The label of the large header, without the time; empty for noText.
    QString headerLabel() const;

    bool operator==(const TextTimerWidgetState &) const = default;
};

// The countdown of the running quiz as "mm:ss" under its label.
class TextTimerCubit : public TAVRIMO_STATE_HOLDER(StateHolder<TextTimerWidgetState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the quiz page")
    Q_PROPERTY(QString time READ time NOTIFY stateChanged)
    Q_PROPERTY(QString text READ text NOTIFY stateChanged)
    Q_PROPERTY(QString headerLabel READ headerLabel NOTIFY stateChanged)
public:
    explicit TextTimerCubit(QuizStateRepository &quizState, QObject *parent = nullptr);

    QString time() const { return state().time; }
    QString text() const { return state().text(); }
    QString headerLabel() const { return state().headerLabel(); }

    Q_INVOKABLE void start();
    void close() override;

private:
    QuizStateRepository &m_quizState;
    Subscription m_subscription;
};

} // namespace tavrimo
