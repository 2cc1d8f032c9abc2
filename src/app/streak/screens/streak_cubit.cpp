/*
 * Drives the streak page from the repository's updates, which become states that the text, picture
 * and week getters read. Nothing is followed until init is called. Each update with a streak also
 * starts a check for a status message, and agreeing to that message leads into the same exam gate
 * as the page's own button. The coroutines may outlast the page, so they guard their use of the
 * holder with a QPointer and isClosed.
 */
#include "streak/screens/streak_cubit.h"

#include "common/async/run_detached.h"
#include "domain/network_availability.h"
#include "streak/domain/streak_day_reports.h"
#include "streak/domain/streak_local_storage.h"
#include "streak/domain/streak_repository.h"
#include "streak/screens/streak_navigation.h"
#include "streak/screens/streak_texts.h"

#include <QPointer>
#include <QScopeGuard>

namespace tavrimo {

namespace {

// Stands in while no streak is loaded; it has static lifetime because shownStreak returns a
// reference to it.
const Streak kZeroStreak;

// Any type but streakInitiated gets the break picture; checkStatusMessage has already turned away
// unspecified.
QString statusPicture(StreakDialogType type)
{
    return type == StreakDialogType::streakInitiated ? QStringLiteral("qrc:/assets/streak/start_streak.svg")
                                                     : QStringLiteral("qrc:/assets/streak/break_streak.svg");
}

} // namespace

StreakCubit::StreakCubit(Dependencies dependencies, QObject *parent)
    : StateHolder(StreakStateLoading{}, parent),
      m_dependencies(std::move(dependencies))
{
    // The weekDays property notifies through weekDaysChanged, not stateChanged, and nothing else
    // in this class emits that signal.
    notifyListSeparately(&StreakCubit::weekDays, &StreakCubit::weekDaysChanged);
}

void StreakCubit::init()
{
    // The old subscription goes first, so a repeated init never leaves two callbacks emitting
    // states.
    m_streak.cancel();
    m_streak = m_dependencies.repository.streak().subscribe([this](const StreakRepository::StreakUpdate &update) {
        // A failed load keeps what is shown; the repository's next value corrects it.
        if (!update.isSuccess())
            return;
        const std::optional<Streak> streak =
            update.fold([](const std::exception_ptr &) { return std::optional<Streak>(); },
                        [](const std::optional<Streak> &value) { return value; });
        if (!streak) {
            // None is also what a logged-in user has while the server cannot be reached: not a reason
            // to invite them to log in.
            emitState(StreakStateLoaded{Streak{}, m_dependencies.reports.isLoggedIn()});
            // Without a streak there is no status message to check.
            return;
        }
        emitState(StreakStateLoaded{*streak, m_dependencies.reports.isLoggedIn()});
        // Runs for every loaded streak, repeats included; the stored key in checkStatusMessage
        // keeps one message from showing twice.
        runDetached(checkStatusMessage(*streak), QStringLiteral("showing a streak status message"));
    });
}

// The reference may point into the current state, so read it at once and do not keep it across an
// emitState.
const Streak &StreakCubit::shownStreak() const
{
    const auto *loaded = std::get_if<StreakStateLoaded>(&state());
    return loaded ? loaded->data : kZeroStreak;
}

// False while loading too, so until the first loaded state the getters below give their logged-out
// answers.
bool StreakCubit::loggedIn() const
{
    const auto *loaded = std::get_if<StreakStateLoaded>(&state());
    return loaded && loaded->isLoggedIn;
}

QString StreakCubit::countText() const
{
    return streak_texts::countWithDayWord(shownStreak().currentStreak);
}

QString StreakCubit::headerPicture() const
{
    return streak_texts::headerPicture(shownStreak().currentStreak, shownStreak().streakStatus);
}

QString StreakCubit::motivationEmoji() const
{
    return loggedIn() ? shownStreak().motivationEmoji : QStringLiteral("🎯");
}

QString StreakCubit::motivationText() const
{
    return loggedIn() ? shownStreak().motivationText
                      : QStringLiteral("Решай по 30 вопросов в день, чтобы держать ударный режим!");
}

QVariantList StreakCubit::weekDays() const
{
    return streak_texts::weekDayNames(shownStreak().weekDayStatuses);
}

int StreakCubit::todayIndex() const
{
    // Qt counts Monday as 1 and Sunday as 7, so the result runs from 0 to 6 and matches the
    // positions in weekDays.
    return m_dependencies.today().dayOfWeek() - 1;
}

QString StreakCubit::bottomAction() const
{
    // Login is tested before the status, because a logged-out page may hold only an empty streak
    // whose status says nothing about today.
    if (!loggedIn())
        return QStringLiteral("signIn");
    if (shownStreak().streakStatus == StreakStatus::todayCompleted)
        return QStringLiteral("todayDone");
    return QStringLiteral("start");
}

void StreakCubit::openStreakExam()
{
    runDetached(openStreakExamAsync(), QStringLiteral("starting the streak exam"));
}

void StreakCubit::openCalendar()
{
    runDetached(m_dependencies.navigation.openCalendar(), QStringLiteral("opening the streak calendar"));
}

void StreakCubit::onSignInTap()
{
    runDetached(m_dependencies.navigation.onSignInTap(), QStringLiteral("opening the login"));
}

QCoro::Task<> StreakCubit::openStreakExamAsync()
{
    // A second press while the first still checks starts nothing more.
    if (m_opening || isClosed())
        co_return;
    // Set before the first suspension, so a second press already sees it. It stays set until this
    // coroutine ends, which includes the wait for the started exam's task.
    m_opening = true;
    const QPointer<StreakCubit> self(this);
    // Clears the flag on every way out, early returns and exceptions alike; the pointer test
    // covers a holder destroyed during a wait.
    const auto done = qScopeGuard([self] {
        if (self)
            self->m_opening = false;
    });
    // A copy: the services outlive the page, the holder may not.
    const Dependencies d = m_dependencies;

    auto pendingCheck = d.reports.hasPendingFinish();
    if (co_await std::move(pendingCheck)) {
        NetworkAvailability &network = d.network;
        auto online = d.withOverlay([&network] { return network.hasInternet(); });
        const bool connected = co_await std::move(online);
        // The page may have gone while the overlay was up; then neither the dialog nor the replay
        // starts.
        if (!self || self->isClosed())
            co_return;
        if (!connected) {
            auto blocked = d.navigation.showDisableStreakAccessDialog(kNoConnectionText);
            co_await std::move(blocked);
            co_return;
        }
        auto replay = d.reports.runPendingFinish();
        co_await std::move(replay);
        // Asked again because the replay finishing does not prove that the day was delivered. If
        // one is still pending, no exam starts.
        auto stillPending = d.reports.hasPendingFinish();
        const bool pending = co_await std::move(stillPending);
        if (pending || !self || self->isClosed())
            co_return;
    }
    auto start = d.startStreakExam();
    co_await std::move(start);
}

// The streak is taken by value, since a reference could dangle once the coroutine suspends.
QCoro::Task<> StreakCubit::checkStatusMessage(Streak streak)
{
    if (!streak.dialog || streak.dialog->type == StreakDialogType::unspecified)
        co_return;
    const StreakDialog dialog = *streak.dialog;
    const std::optional<QString> lastKey = m_dependencies.dialogs.getLastDialogKey();
    // A message without a key is dropped, as there would be nothing to recognise it by next time.
    // When no key is stored yet, the empty optional differs from any key and the message shows.
    if (dialog.dedupeKey.isEmpty() || lastKey == dialog.dedupeKey)
        co_return;
    const QPointer<StreakCubit> self(this);
    StreakNavigation &navigation = m_dependencies.navigation;
    // Stored first: a message counts as shown even when the application ends while it is open.
    auto remembering = m_dependencies.dialogs.saveLastDialogKey(dialog.dedupeKey);
    co_await std::move(remembering);
    if (!self || self->isClosed())
        co_return;
    auto asking = navigation.showStreakStatusDialog(statusPicture(dialog.type), dialog.title, dialog.text);
    const bool startSolving = co_await std::move(asking);
    // Goes through the gate rather than straight to the exam, so a pending day is still sent
    // first.
    if (startSolving && self && !self->isClosed()) {
        auto opening = openStreakExamAsync();
        co_await std::move(opening);
    }
}

void StreakCubit::close()
{
    // Ends the updates before the base closes, so none emits into a closed holder.
    m_streak.cancel();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_streak_cubit.cpp"
