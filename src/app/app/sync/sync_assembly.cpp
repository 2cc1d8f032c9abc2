/*
 * Connects the progress sync to the screens. Construction installs the question the sync asks
 * about another account's progress, and destruction takes it away again. In between,
 * registerRoutes supplies the settings page and the dialogs, and the two remaining methods hand
 * out actions that ask their questions through the core router.
 */
#include "app/sync/sync_assembly.h"

#include "app/progress/progress_cleanup_assembly.h"
#include "app/progress/progress_sync_assembly.h"
#include "app/routing/app_routes.h"
#include "app/routing/core_router.h"
#include "app/routing/page_factory_registry.h"
#include "app/routing/shared_pages.h"
#include "courses/screens/profile/sync_progress_settings_cubit.h"

namespace tavrimo {

SyncAssembly::SyncAssembly(Dependencies dependencies) : m_dependencies(dependencies)
{
    // The capture binds the router itself rather than this object, so the question depends only on
    // the router's lifetime.
    m_dependencies.sync.setForeignProgressQuestion(
        [&router = m_dependencies.coreRouter] { return router.showForeignProgressDialog(); });
}

SyncAssembly::~SyncAssembly()
{
    // An empty function replaces the question, so the sync keeps no reference to a router that is
    // about to go.
    m_dependencies.sync.setForeignProgressQuestion({});
}

void SyncAssembly::registerRoutes(PageFactoryRegistry &pages)
{
    // The factory captures this and runs whenever the page is opened, so no page may be opened
    // through it once the assembly is gone.
    pages.registerPage(app_routes::syncProgressSettings, [this](const QVariant &, Route &route) {
        ProgressSyncAssembly &sync = m_dependencies.sync;
        auto *cubit = new SyncProgressSettingsCubit(
            m_dependencies.settings, m_dependencies.syncState, [&sync] { return sync.syncRun().run(); },
            sync.coordinator().inProgress(), &route);
        // The variant carries a bare pointer and does not own the cubit.
        return Page{QUrl(QStringLiteral("qrc:/Tavrimo/Courses/screens/profile/SyncProgressSettingsPage.qml")),
                    {{QStringLiteral("cubit"), QVariant::fromValue<QObject *>(cubit)}}};
    });
    for (const auto &[name, file] :
         {std::pair{app_routes::syncProgressOfferDialog, "SyncProgressOfferDialog.qml"},
          std::pair{app_routes::discardUnsentProgressDialog, "DiscardUnsentProgressDialog.qml"},
          std::pair{app_routes::foreignProgressDialog, "ForeignProgressDialog.qml"}})
        registerRouterDialog(pages, name, appDialogView(file), m_dependencies.router);
}

std::function<QCoro::Task<>()> SyncAssembly::syncOffer()
{
    // Captures the sync and the router but not this, so the returned action may outlive the
    // assembly, though not those two.
    return [&sync = m_dependencies.sync, &router = m_dependencies.coreRouter] {
        return sync.syncOffer().run([&router] { return router.showSyncProgressOfferDialog(); });
    };
}

std::unique_ptr<RemoveCourseProgressUseCase> SyncAssembly::createRemoveCourseProgress()
{
    return m_dependencies.cleanup.createRemoveCourseProgressUseCase(m_dependencies.coreRouter);
}

} // namespace tavrimo
