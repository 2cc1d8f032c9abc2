#pragma once

#include <QCoroTask>
#include <functional>

namespace tavrimo {

class CoreRouter;
class ProgressSyncAssembly;

// The progress synchronisation's questions to the user, asked through the app-wide router. Kept
// apart from the assembly's header, whose sync request type the lifecycle's port also names.

// Lets the sync ask what to do with another account's progress.
void askAboutForeignProgressThrough(ProgressSyncAssembly &sync, CoreRouter &router);
// The home page's on-ready action: the sync offer.
std::function<QCoro::Task<>()> syncOfferThrough(ProgressSyncAssembly &sync, CoreRouter &router);

} // namespace tavrimo
