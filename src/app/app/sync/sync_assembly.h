#pragma once

#include <QCoroTask>
#include <functional>
#include <memory>

namespace tavrimo {

class AppRouter;
class CoreRouter;
class PageFactoryRegistry;
class ProgressCleanupAssembly;
class ProgressSyncAssembly;
class RemoveCourseProgressUseCase;
class SyncStateRepository;
class UserSettingsRepository;

// The progress synchronisation as the user meets it: its settings page, its questions through the
// app-wide router, and the actions other features start.
class SyncAssembly {
public:
    struct Dependencies {
        ProgressSyncAssembly &sync;
        ProgressCleanupAssembly &cleanup;
        UserSettingsRepository &settings;
        SyncStateRepository &syncState;
        AppRouter &router;
        CoreRouter &coreRouter;
    };

    // From now on the sync asks through the router what to do with another account's progress.
    explicit SyncAssembly(Dependencies dependencies);
    // The sync outlives the router: it stops asking through it.
    ~SyncAssembly();
    SyncAssembly(const SyncAssembly &) = delete;
    SyncAssembly &operator=(const SyncAssembly &) = delete;

    // The settings page and the sync's three dialogs.
    void registerRoutes(PageFactoryRegistry &pages);
    // The home page's on-ready action: the sync offer.
    std::function<QCoro::Task<>()> syncOffer();
    // A new removal for each request; it asks which progress to remove itself.
    std::unique_ptr<RemoveCourseProgressUseCase> createRemoveCourseProgress();

private:
    Dependencies m_dependencies;
};

} // namespace tavrimo
