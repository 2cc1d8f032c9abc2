/*
 * Turns the outcome of one finished day into the words and numbers of a result page. The state
 * stays loading until finish has run the interactor, then a single loaded state carries both the
 * chosen words and the raw outcome. The words are picked once and stored in that state, so they do
 * not change each time a getter is read. The getters derive everything else from the outcome and
 * have fallbacks for the loading time.
 */
#include "streak/screens/streak_quiz_result_cubit.h"

#include "common/texts/russian_plural.h"
#include "streak/screens/streak_texts.h"

#include <QPointer>
#include <algorithm>

namespace tavrimo {

namespace {

// The picked index is clamped into the list: with ten entries, 10 becomes 9 and -1 becomes 0. The
// list must not be empty, since the upper bound would then be -1, below the lower one.
template <typename T>
T pickFrom(const QList<T> &list, const StreakQuizResultCubit::PickIndex &pick)
{
    return list.at(std::clamp<qsizetype>(pick(list.size()), 0, list.size() - 1));
}

} // namespace

// Ownership of the interactor moves from the unique pointer into a shared one, which lets finish
// hold its own share during the wait.
StreakQuizResultCubit::StreakQuizResultCubit(std::unique_ptr<FinishStreakQuizInteractor> interactor, int todayIndex,
                                             PickIndex pick, QObject *parent)
    : StateHolder(StreakQuizResultStateLoading{}, parent),
      m_interactor(std::move(interactor)),
      m_todayIndex(todayIndex),
      m_pick(std::move(pick))
{
    // Ties weekDays to weekDaysChanged, the signal its property names; the class emits that signal
    // nowhere else.
    notifyListSeparately(&StreakQuizResultCubit::weekDays, &StreakQuizResultCubit::weekDaysChanged);
}

StreakQuizResultCubit::~StreakQuizResultCubit() = default;

// Title and text pairs for a streak of exactly 1. Entries can be added or removed freely, because
// pickFrom passes the list's current size to the picker, but at least one must remain.
QList<StreakQuizMotivationContent> StreakQuizResultCubit::firstDayContents()
{
    return {
        {QStringLiteral("Отличное начало"), QStringLiteral("Первый день серии закрыт. Завтра продолжим!")},
        {QStringLiteral("Старт положен"), QStringLiteral("Хорошая работа. Серия подготовки началась.")},
        {QStringLiteral("Первый шаг"), QStringLiteral("Отличное начало подготовки. Так держать!")},
        {QStringLiteral("Серия началась"), QStringLiteral("Первый день позади. Продолжай завтра.")},
        {QStringLiteral("Хороший старт"), QStringLiteral("Первый день подготовки успешно закрыт.")},
        {QStringLiteral("Начало серии"), QStringLiteral("Отличная работа. Продолжай в том же духе.")},
        {QStringLiteral("Первый день"), QStringLiteral("Хорошая работа. Завтра продолжим.")},
        {QStringLiteral("Отличный старт"), QStringLiteral("Первый шаг к уверенной сдаче экзамена.")},
        {QStringLiteral("Начало пути"), QStringLiteral("Серия началась. Отличная дисциплина.")},
        {QStringLiteral("Хорошее начало"), QStringLiteral("Первый день закрыт. Продолжай серию завтра.")},
    };
}

// Used for every count other than 1, so the wording must not name a number of days.
QList<StreakQuizMotivationContent> StreakQuizResultCubit::laterDayContents()
{
    return {
        {QStringLiteral("Отличная работа"), QStringLiteral("Сегодняшний день серии закрыт.")},
        {QStringLiteral("Так держать"), QStringLiteral("Ещё один день подготовки позади.")},
        {QStringLiteral("Серия продолжается"), QStringLiteral("Хорошая работа. Продолжай завтра.")},
        {QStringLiteral("Отличный темп"), QStringLiteral("С таким ритмом экзамен будет проще.")},
        {QStringLiteral("Хороший результат"), QStringLiteral("Каждый день подготовки имеет значение.")},
        {QStringLiteral("Ещё один шаг"), QStringLiteral("Ты продолжаешь двигаться к своей цели.")},
        {QStringLiteral("Отличная практика"), QStringLiteral("Регулярная подготовка даёт результат.")},
        {QStringLiteral("Хороший темп"), QStringLiteral("Продолжай готовиться в том же духе.")},
        {QStringLiteral("Сильная серия"), QStringLiteral("Такая дисциплина даёт отличный результат.")},
        {QStringLiteral("Продолжай так"), QStringLiteral("Каждый тест делает тебя увереннее.")},
    };
}

// Titles only: contentFor sets one of them above the reward text that came with the outcome.
QStringList StreakQuizResultCubit::rewardTitles()
{
    return {QStringLiteral("Ещё один день закрыт"),       QStringLiteral("Отличная работа сегодня"),
            QStringLiteral("День серии закрыт"),          QStringLiteral("Хороший шаг вперёд"),
            QStringLiteral("Отличный результат сегодня"), QStringLiteral("Серия продолжается дальше"),
            QStringLiteral("Ещё один шаг сделан"),        QStringLiteral("Хорошая работа сегодня"),
            QStringLiteral("Продолжай в том же духе"),    QStringLiteral("Отличный день подготовки")};
}

QCoro::Task<> StreakQuizResultCubit::finish()
{
    // The holder may be destroyed during the wait, so it is reached only through this pointer
    // afterwards.
    const QPointer<StreakQuizResultCubit> self(this);
    // Shared: the report runs on when the page closes first.
    const std::shared_ptr<FinishStreakQuizInteractor> interactor = m_interactor;
    auto running = interactor->run();
    const StreakDayOutcome outcome = co_await std::move(running);
    if (!self || self->isClosed())
        co_return;
    // Content and outcome go out in one state, so the page never shows the words of one with the
    // numbers of another.
    self->emitState(StreakQuizResultStateLoaded{self->contentFor(outcome), outcome});
}

// Picks by priority: a refused day, then a reward text, then general praise. For example, a day
// saved for later with no reward text and a streak of 1 gets a first-day pair, and notice adds the
// warning about delivery.
StreakQuizMotivationContent StreakQuizResultCubit::contentFor(const StreakDayOutcome &outcome) const
{
    // The server did not count the day: no praise for a day that is not in the streak.
    if (outcome.delivery == StreakReportDelivery::answered
        && (outcome.day.result == FinishStreakDayResult::timeError
            || outcome.day.result == FinishStreakDayResult::error)) {
        return {QStringLiteral("День не засчитан"), QString()};
    }
    // A reward text replaces only the text of the pair; the title is still picked from the list.
    if (outcome.day.rewardText)
        return {pickFrom(rewardTitles(), m_pick), *outcome.day.rewardText};
    return pickFrom(outcome.day.streak.currentStreak == 1 ? firstDayContents() : laterDayContents(), m_pick);
}

// Null while loading. The pointer leads into the current state, so it must not be kept across an
// emitState.
const StreakDayOutcome *StreakQuizResultCubit::outcome() const
{
    const auto *loaded = std::get_if<StreakQuizResultStateLoaded>(&state());
    return loaded ? &loaded->data : nullptr;
}

QString StreakQuizResultCubit::title() const
{
    const auto *loaded = std::get_if<StreakQuizResultStateLoaded>(&state());
    // A neutral title for the time before the outcome is known; the text stays empty meanwhile.
    return loaded ? loaded->content.title : QStringLiteral("День закрыт");
}

QString StreakQuizResultCubit::text() const
{
    const auto *loaded = std::get_if<StreakQuizResultStateLoaded>(&state());
    return loaded ? loaded->content.text : QString();
}

QString StreakQuizResultCubit::countText() const
{
    // Loading and a real zero both end up as 0 here, so both show the question mark.
    const int count = outcome() ? outcome()->day.streak.currentStreak : 0;
    return count == 0 ? QStringLiteral("?") : QString::number(count);
}

QString StreakQuizResultCubit::countCaption() const
{
    // While loading, the word is the form for 0, which matches the question mark shown as the
    // count.
    const int count = outcome() ? outcome()->day.streak.currentStreak : 0;
    return dayWord(count) + QStringLiteral(" в ударе!");
}

QVariantList StreakQuizResultCubit::weekDays() const
{
    // Empty while loading, and also when the outcome's week does not have seven days.
    return outcome() ? streak_texts::weekDayNames(outcome()->day.streak.weekDayStatuses) : QVariantList();
}

// Delivery is judged first and the day's result only for an answered report, since without an
// answer there is no verdict of the server to explain.
QString StreakQuizResultCubit::notice() const
{
    const StreakDayOutcome *shown = outcome();
    if (!shown)
        return {};
    switch (shown->delivery) {
    case StreakReportDelivery::savedForLater:
        return QStringLiteral("Сервер пока не ответил. День сохранён на этом компьютере и будет засчитан, как "
                              "только появится связь.");
    case StreakReportDelivery::lost:
        return QStringLiteral("Не удалось отправить результат на сервер, и сохранить его для повторной отправки "
                              "тоже не получилось. Этот день может не попасть в серию.");
    case StreakReportDelivery::answered:
        // The server answered, so the second switch decides whether its verdict needs explaining.
        break;
    }
    switch (shown->day.result) {
    case FinishStreakDayResult::timeError:
        return QStringLiteral("Сервер не засчитал день: проверьте дату и время на компьютере.");
    case FinishStreakDayResult::error:
        return QStringLiteral("Сервер не смог засчитать день. Попробуйте пройти тест ещё раз позже.");
    // Any other result needs no notice.
    default:
        return {};
    }
}

} // namespace tavrimo

#include "moc_streak_quiz_result_cubit.cpp"
