/*
 * Connects the profile screens to the rest of the application. createProfilePage packs four cubit
 * factories into one holders object for the QML page, and registerProfilePages adds the dialogs
 * and the sync settings page to the registry. ProfileNavigationImpl passes the profile's actions
 * on to one of two routers, to a link opener, or to a use case that lives for a single call. The
 * callbacks keep references or bare pointers to the router, navigation, account and assembly, so
 * these must outlive the pages and the registry's use of them.
 */
#include "app/profile/profile_assembly.h"

#include "app/platform/static_config.h"
#include "app/routing/app_router.h"
#include "app/routing/core_router.h"
#include "app/routing/page_factory_registry.h"
#include "app/services/app_services.h"
#include "app/services/progress_sync_assembly.h"
#include "app/usecases/change_appearance_use_case.h"
#include "app/usecases/course_update_interactor.h"
#include "app/usecases/remove_course_use_case.h"
#include "common/reactive/value_subject.h"
#include "components/rich_text/rich_text_formatter.h"
#include "data/db/query/row_codec.h"
#include "data/db/schema/velmora_database.h"
#include "domain/progress_sync/remove_course_progress_use_case.h"
#include "screens/profile/profile_holders.h"
#include "screens/profile/sync_progress_settings_cubit.h"

namespace tavrimo {

namespace {

// Takes a bare file name: "ProfilePage.qml" becomes qrc:/Tavrimo/screens/profile/ProfilePage.qml.
QUrl profileView(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Tavrimo/screens/profile/") + QLatin1StringView(file));
}

// Only cases the course still stores count, so the number never exceeds the course's case count.
Stream<int> watchSolvedMultiCases(VelmoraDatabase &database, const CourseId &courseId)
{
    // The id is captured by value because the query can run again after this function has
    // returned, when the caller's reference may be gone.
    return database
        .watch([courseId](SqlExecutor &executor) {
            std::int64_t solved = 0;
            // With five progress rows for the course, one without a best_exam_result and one whose
            // case has no info row, the count is 3. COUNT(*) gives a row even when nothing
            // matches, so the result is then 0. The alias _c0 must stay the name that RowReader
            // asks for.
            executor.select(QStringLiteral("SELECT COUNT(*) AS _c0 FROM multi_case_user_progress_table p "
                                           "JOIN multi_case_info_table i ON i.multi_case_id = p.multi_case_id "
                                           "AND i.course_id = p.course_id "
                                           "WHERE p.course_id = ?1 AND p.best_exam_result IS NOT NULL"),
                            {courseId.id}, [&](const SqliteStatement &row) { solved = RowReader(row).integer("_c0"); });
            return solved;
        })
        .map([](const std::int64_t &solved) { return int(solved); });
}

} // namespace

ProfileNavigationImpl::ProfileNavigationImpl(AppRouter &router, CoreRouter &coreRouter, Services services)
    : m_router(router),
      m_coreRouter(coreRouter),
      m_services(std::move(services))
{
}

void ProfileNavigationImpl::openCoursesPage(bool replaceStack)
{
    m_coreRouter.openCoursesPage(replaceStack);
}

void ProfileNavigationImpl::openSyncProgressSettingsPage()
{
    m_coreRouter.openSyncProgressSettingsPage();
}

void ProfileNavigationImpl::openRegistration()
{
    // The account pages are pushed by name, so these strings must match the names the pages are
    // registered under.
    m_router.push(QStringLiteral("/registration"));
}

void ProfileNavigationImpl::openLogin()
{
    m_router.push(QStringLiteral("/login"));
}

void ProfileNavigationImpl::openEditProfile()
{
    m_router.push(QStringLiteral("/editProfile"));
}

bool ProfileNavigationImpl::openFaq()
{
    // The result goes back to the caller, which can then react to a link that did not open.
    return RichTextFormatter::openLink(m_services.faqAddress);
}

bool ProfileNavigationImpl::openCommunity()
{
    return RichTextFormatter::openLink(m_services.communityAddress);
}

void ProfileNavigationImpl::showNeedUpdateAppDialog()
{
    m_coreRouter.showNeedUpdateAppDialog();
}

QCoro::Task<> ProfileNavigationImpl::changeAppearance(AppAppearance current)
{
    // The use case lives in this coroutine's frame and so survives the suspension. Returning its
    // task without awaiting it would destroy the use case while it may still be running; the same
    // holds for the methods below.
    ChangeAppearanceUseCase useCase(m_coreRouter, m_services.settings);
    auto changing = useCase.run(current);
    co_await std::move(changing);
}

QCoro::Task<> ProfileNavigationImpl::removeCourse(CourseId courseId)
{
    RemoveCourseUseCase useCase(m_coreRouter, m_services.courses);
    auto removing = useCase.call(courseId);
    co_await std::move(removing);
}

QCoro::Task<> ProfileNavigationImpl::removeCourseProgress(CourseId courseId)
{
    // The factory hands over ownership, and the pointer is held here until the awaited run has
    // ended.
    const std::unique_ptr<RemoveCourseProgressUseCase> removal = m_services.createRemoveCourseProgress();
    auto removing = removal->run(std::move(courseId));
    co_await std::move(removing);
}

QCoro::Task<> ProfileNavigationImpl::offerCourseUpdate(CourseCheckUpdateResult result)
{
    CourseUpdateInteractor interactor(m_coreRouter);
    auto offering = interactor.run(std::move(result));
    co_await std::move(offering);
}

Stream<ProfileAccountState> NotLoggedInProfileAccount::state()
{
    // The listener gets the one state before this function returns. No other state follows, so the
    // empty Subscription has nothing to cancel.
    return Stream<ProfileAccountState>([](const Stream<ProfileAccountState>::Listener &listener) {
        listener(ProfileAccountState{ProfileAccountState::Kind::notLoggedIn, {}});
        return Subscription();
    });
}

QCoro::Task<> NotLoggedInProfileAccount::logout()
{
    // There is no session to end, so the task completes without waiting for anything.
    co_return;
}

Page createProfilePage(const CourseId &courseId, QObject *parent, ProfileNavigation &navigation,
                       ProfileAccount &account, AppAssembly &assembly)
{
    // The lambdas are matched to the members of Factories by position, so their order matters.
    // Each cubit gets the owner passed to its factory. courseId is copied since it arrives as a
    // reference, while the navigation, account and assembly are only referred to.
    ProfileHolders::Factories factories{
        [courseId, &navigation, &account, &assembly](QObject *owner) {
            return new ProfileCubit(courseId, assembly.coursesRepository(), account, assembly.userSettingsRepository(),
                                    navigation, owner);
        },
        [&navigation, &account](QObject *owner) { return new UserInfoCubit(account, navigation, owner); },
        [&navigation, &assembly](QObject *owner) {
            return new ProfileCourseStatisticCubit(assembly.coursesRepository(), navigation, owner);
        },
        [&assembly](QObject *owner) {
            // The inner lambda may be called after this factory has returned, so it copies a
            // pointer to the assembly's database; the course id comes with each call.
            VelmoraDatabase *database = &assembly.velmoraDatabase();
            return new ProfileLearningProgressCubit(
                assembly.coursesRepository(), assembly.questionsRepository(), assembly.packsProgressRepository(),
                [database](const CourseId &id) { return watchSolvedMultiCases(*database, id); }, owner);
        }};
    auto *holders = new ProfileHolders(std::move(factories), parent);
    // The explicit QObject * matters: without it the variant would hold the type ProfileHolders *
    // instead.
    return Page{profileView("ProfilePage.qml"), {{QStringLiteral("holders"), QVariant::fromValue<QObject *>(holders)}}};
}

void registerProfileDialogs(PageFactoryRegistry &pages, AppRouter &router)
{
    // Made once and copied into each callback; it holds a bare pointer and does not keep the
    // router alive.
    const QVariant routerProperty = QVariant::fromValue<QObject *>(&router);
    // These two dialogs differ only in route name and QML file, so another of the same kind needs
    // just one more pair.
    for (const auto &[name, file] :
         {std::pair{"/remove_course_confirmation_dialog", "RemoveCourseConfirmationDialog.qml"},
          std::pair{"/remove_course_progress_dialog", "RemoveCourseProgressDialog.qml"}}) {
        pages.registerPage(QString::fromLatin1(name),
                           [routerProperty, view = profileView(file)](const QVariant &, Route &) {
                               return Page{view, {{QStringLiteral("router"), routerProperty}}};
                           });
    }
    pages.registerPage(
        QStringLiteral("/select_app_appearance_dialog"), [routerProperty](const QVariant &arguments, Route &) {
            // The exact type is checked first because value() on another type would silently give
            // a converted or default value. An empty QVariant therefore selects system.
            const AppAppearance current = arguments.metaType() == QMetaType::fromType<AppAppearance>()
                ? arguments.value<AppAppearance>()
                : AppAppearance::system;
            // The enum's number is the index into kAppAppearanceNames, so the names must stand in
            // the enum's order.
            return Page{
                profileView("SelectAppAppearanceDialog.qml"),
                {{QStringLiteral("router"), routerProperty},
                 {QStringLiteral("appearance"), QString::fromLatin1(kAppAppearanceNames.at(std::size_t(current)))}}};
        });
}

void registerProfilePages(PageFactoryRegistry &pages, AppRouter &router, AppAssembly &assembly)
{
    registerProfileDialogs(pages, router);
    pages.registerPage(QStringLiteral("/sync_progress_settings_page"), [&assembly](const QVariant &, Route &route) {
        // Fetched when the page is made, not at registration. The cubit's callback keeps a
        // reference to this object, which must therefore outlive the cubit.
        ProgressSyncAssembly &sync = assembly.progressSync();
        auto *cubit = new SyncProgressSettingsCubit(
            assembly.userSettingsRepository(), assembly.syncStateRepository(), [&sync] { return sync.syncRun().run(); },
            sync.coordinator().inProgress(), &route);
        return Page{profileView("SyncProgressSettingsPage.qml"),
                    {{QStringLiteral("cubit"), QVariant::fromValue<QObject *>(cubit)}}};
    });
}

} // namespace tavrimo
