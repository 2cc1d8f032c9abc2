#include "app/sync/sync_assembly.h"

#include "app/routing/core_router.h"
#include "app/services/progress_sync_assembly.h"

namespace tavrimo {

void askAboutForeignProgressThrough(ProgressSyncAssembly &sync, CoreRouter &router)
{
    sync.setForeignProgressQuestion([&router] { return router.showForeignProgressDialog(); });
}

std::function<QCoro::Task<>()> syncOfferThrough(ProgressSyncAssembly &sync, CoreRouter &router)
{
    return
        [&sync, &router] { return sync.syncOffer().run([&router] { return router.showSyncProgressOfferDialog(); }); };
}

} // namespace tavrimo
