/*
 * Feeds the countdown label of a running quiz. start() subscribes to the quiz state, and each
 * running state with a countdown emits a new time, while the widget state joins words and time on
 * request. Without start() the state keeps its defaults, and close() ends the subscription.
 */
#include "text_timer_cubit.h"

#include "quiz/domain/quiz_state_repository.h"
#include "time_texts.h"

#include <memory>
#include <optional>

namespace tavrimo {

namespace {

TimerTextType timerTextTypeOf(const QuizType &type)
{
    // Sprint and marathon are tested before isExamType(), so their own labels win whatever that
    // broader test says of them.
    if (is<QuizTypeSprint>(type))
        return TimerTextType::sprint;
    if (is<QuizTypeMarathon>(type))
        return TimerTextType::marathon;
    if (isExamType(type))
        return TimerTextType::exam;
    return TimerTextType::noText;
}

} // namespace

QString TextTimerWidgetState::headerLabel() const
{
    switch (type) {
    case TimerTextType::exam:
        return QStringLiteral("До окончания экзамена");
    case TimerTextType::marathon:
        return QStringLiteral("Дайте верный ответ за");
    case TimerTextType::sprint:
        return QStringLiteral("До окончания спринта");
    case TimerTextType::noText:
        break;
    }
    return {};
}

QString TextTimerWidgetState::text() const
{
    return type == TimerTextType::noText ? QString() : headerLabel() + QLatin1Char(' ') + time;
}

TextTimerCubit::TextTimerCubit(QuizStateRepository &quizState, QObject *parent)
    : StateHolder(TextTimerWidgetState{}, parent),
      m_quizState(quizState)
{
}

void TextTimerCubit::start()
{
    // The first running state fixes the label for the life of the holder.
    auto type = std::make_shared<std::optional<TimerTextType>>();
    // The optional is shared through the heap because start() returns before later states arrive,
    // and each run of the callback must see the same value.
    m_subscription = m_quizState.state().subscribe([this, type](const QuizState &quiz) {
        const auto *running = std::get_if<QuizStateInProgress>(&quiz);
        // States other than a running quiz are skipped, so the last time stays shown.
        if (!running)
            return;
        if (!*type)
            *type = timerTextTypeOf(running->quizType);
        if (const auto *timer = std::get_if<QuizTimerHasTimer>(&running->quizTimer))
            emitState(TextTimerWidgetState{countdownText(timer->seconds), **type});
    });
}

void TextTimerCubit::close()
{
    m_subscription.cancel();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_text_timer_cubit.cpp"
