/*
 * Both calls finish at once without effect; the bare co_return makes each body a coroutine.
 */
#include "app/lifecycle/lifecycle_stand_ins.h"

namespace tavrimo {

QCoro::Task<> NoStreakService::openStreakPage()
{
    co_return;
}

QCoro::Task<> NoStreakService::showEntranceBlockedDialog()
{
    co_return;
}

} // namespace tavrimo
