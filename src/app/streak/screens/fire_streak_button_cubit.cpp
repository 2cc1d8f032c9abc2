/*
 * Keeps a button's count in step with the repository's streak and decides where a press leads.
 * Updates arrive from the subscription made in the constructor and become new states until close.
 * A press asks the cache first, then the network, and ends at the streak page or the blocked
 * dialog.
 */
#include "streak/screens/fire_streak_button_cubit.h"

#include "common/async/run_detached.h"
#include "domain/network_availability.h"
#include "streak/domain/streak_repository.h"
#include "streak/domain/streak_router.h"

namespace tavrimo {

FireStreakButtonCubit::FireStreakButtonCubit(StreakRouter &router, StreakRepository &repository,
                                             NetworkAvailability &network, WithOverlay withOverlay, QObject *parent)
    : StateHolder(FireStreakButtonStateReady{}, parent),
      m_router(router),
      m_repository(repository),
      m_network(network),
      m_withOverlay(std::move(withOverlay))
{
    // Maps each update to a plain number: a streak of 5 gives 5, while a failure or no streak
    // gives 0.
    m_streak = m_repository.streak().subscribe([this](const StreakRepository::StreakUpdate &update) {
        // A failed load shows no streak rather than a stale one; the next update corrects it.
        const int count =
            update.fold([](const std::exception_ptr &) { return 0; },
                        [](const std::optional<Streak> &streak) { return streak ? streak->currentStreak : 0; });
        emitState(FireStreakButtonStateReady{count});
    });
}

void FireStreakButtonCubit::openStreakPage()
{
    runDetached(openStreakPageAsync(), QStringLiteral("open the streak page"));
}

QCoro::Task<> FireStreakButtonCubit::openStreakPageAsync()
{
    // The token is tested again after the waits for the cache and the network, so a call that is
    // no longer current leaves without opening a page or dialog.
    const LoadToken token = startLoad();
    auto cachedTask = m_repository.getCachedStreak();
    const std::optional<Streak> cached = co_await std::move(cachedTask);
    if (!token.isCurrent())
        co_return;
    // A cached streak is enough to open the page, with no overlay and no network check.
    if (cached) {
        auto open = m_router.openStreakPage();
        co_await std::move(open);
        co_return;
    }
    // Captured as a reference to the service itself, so the check does not reach through this
    // holder while it runs.
    NetworkAvailability &network = m_network;
    auto check = m_withOverlay([&network]() { return network.hasInternet(); });
    const bool online = co_await std::move(check);
    if (!token.isCurrent())
        co_return;
    if (online) {
        auto open = m_router.openStreakPage();
        co_await std::move(open);
    } else {
        auto blocked = m_router.showEntranceBlockedDialog();
        co_await std::move(blocked);
    }
}

void FireStreakButtonCubit::close()
{
    // Cancelled before the base closes, so no later update emits into a closed holder.
    m_streak.cancel();
    StateHolder::close();
}

// The page gets a bare pointer and takes no ownership: the cubit must live as long as the view
// that shows it.
Page fireStreakButtonPart(FireStreakButtonCubit *cubit)
{
    return Page{QUrl(QStringLiteral("qrc:/Tavrimo/Streak/screens/FireStreakButton.qml")),
                {{QStringLiteral("cubit"), QVariant::fromValue<QObject *>(cubit)}}};
}

} // namespace tavrimo

#include "moc_fire_streak_button_cubit.cpp"
