#pragma once

#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"
#include "components/navigation/route.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tavrimo {

class NetworkAvailability;
class StreakRepository;
class StreakRouter;

struct FireStreakButtonStateReady {
    static constexpr const char *kind = "ready";
    int count = 0;
    bool operator==(const FireStreakButtonStateReady &) const = default;
};

using FireStreakButtonState = FireStreakButtonStateReady;

// The streak count of app bars and the sidebar, and the way into the streak page.
class FireStreakButtonCubit : public TAVRIMO_STATE_HOLDER(StateHolder<FireStreakButtonState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the streak assembly")
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
public:
    // Runs a check under the full-screen loading overlay (the router's `LoadingOverlayController::wrap`).
    using WithOverlay = std::function<QCoro::Task<bool>(std::function<QCoro::Task<bool>()> check)>;

    FireStreakButtonCubit(StreakRouter &router, StreakRepository &repository, NetworkAvailability &network,
                          WithOverlay withOverlay, QObject *parent = nullptr);

    int count() const { return state().count; }

    // For views: opens the streak page without anyone awaiting it.
    Q_INVOKABLE void openStreakPage();
    // Without a cached streak of today, the page opens only with internet; else the entrance-blocked dialog shows.
    QCoro::Task<> openStreakPageAsync();

    void close() override;

private:
    StreakRouter &m_router;
    StreakRepository &m_repository;
    NetworkAvailability &m_network;
    WithOverlay m_withOverlay;
    Subscription m_streak;
};

// The button as a part another feature's view shows: FireStreakButton.qml over the holder.
Page fireStreakButtonPart(FireStreakButtonCubit *cubit);

} // namespace tavrimo
