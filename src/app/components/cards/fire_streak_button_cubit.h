#pragma once

#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

namespace tavrimo {

class LoadingOverlayController;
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
class FireStreakButtonCubit : public StateHolder<FireStreakButtonState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home page")
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
public:
    FireStreakButtonCubit(StreakRouter &router, StreakRepository &repository, NetworkAvailability &network,
                          LoadingOverlayController &overlay, QObject *parent = nullptr);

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
    LoadingOverlayController &m_overlay;
    Subscription m_streak;
};

} // namespace tavrimo
