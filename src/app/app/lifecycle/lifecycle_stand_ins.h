#pragma once

#include "app/lifecycle/lifecycle_ports.h"
#include "domain/streak/streak_router.h"

namespace tavrimo {

// Stand-in until the streak screens exist: no streak page opens.
class NoStreakService final : public StreakRouter {
public:
    QCoro::Task<> openStreakPage() override;
    QCoro::Task<> showEntranceBlockedDialog() override;
};

} // namespace tavrimo

namespace tavrimo {

// All the stand-ins the lifecycle needs, in one place so each is easy to replace.
struct LifecycleStandIns {
    NoStreakService streak;
};

} // namespace tavrimo
