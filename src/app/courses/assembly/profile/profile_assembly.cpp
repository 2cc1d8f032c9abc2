/*
 * Assembles the profile tab of a course and registers its dialogs. profileTab hands ProfileHolders
 * four factories, which create the tab's cubits for the owner they are given. These cubits share
 * m_navigation and the repositories, and the progress cubit also gets a function that watches the
 * number of solved cases in the database. The dialogs are registered separately and need no
 * course.
 */
#include "courses/assembly/profile/profile_assembly.h"

#include "app/routing/app_router.h"
#include "app/routing/app_routes.h"
#include "app/routing/page_factory_registry.h"
#include "app/routing/shared_pages.h"
#include "common/reactive/value_subject.h"
#include "courses/screens/profile/profile_holders.h"
#include "data/db/query/row_codec.h"
#include "data/db/schema/velmora_database.h"

namespace tavrimo {

namespace {

QUrl profileView(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Tavrimo/Courses/screens/profile/") + QLatin1StringView(file));
}

// Only cases the course still stores count, so the number never exceeds the course's case count.
Stream<int> watchSolvedMultiCases(VelmoraDatabase &database, const CourseId &courseId)
{
    return database
        .watch([courseId](SqlExecutor &executor) {
            // COUNT(*) returns one row even when nothing matches, so a course without solved cases
            // reports 0.
            std::int64_t solved = 0;
            // The join drops progress rows whose case is gone from the course, and the last
            // condition drops cases without an exam result. With progress for cases 1, 2 and 3,
            // where 2 has no result and 3 has no info row, the count is 1.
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

// The parameter is moved into m_dependencies first, so m_navigation has to be built from the
// member. The braced list fills its Services in order, and swapping two openers or the two
// addresses would still compile.
ProfileAssembly::ProfileAssembly(Dependencies dependencies)
    : m_dependencies(std::move(dependencies)),
      m_navigation(m_dependencies.router, m_dependencies.coreRouter,
                   {m_dependencies.courses, m_dependencies.settings, m_dependencies.faqAddress,
                    m_dependencies.communityAddress, m_dependencies.createRemoveCourseProgress,
                    m_dependencies.openRegistration, m_dependencies.openLogin, m_dependencies.openEditProfile})
{
}

void ProfileAssembly::registerRoutes(PageFactoryRegistry &pages)
{
    registerProfileDialogs(pages, m_dependencies.router);
}

Page ProfileAssembly::profileTab(const CourseId &courseId, QObject *parent)
{
    // The factories refer to m_dependencies and m_navigation inside this assembly, so it must
    // outlive the holders. The course id is copied, since the caller's reference may end sooner.
    const Dependencies &d = m_dependencies;
    ProfileNavigation &navigation = m_navigation;
    ProfileAccount &account = m_dependencies.account;
    ProfileHolders::Factories factories{
        [courseId, &navigation, &account, &d](QObject *owner) {
            return new ProfileCubit(courseId, d.courses, account, d.settings, navigation, owner);
        },
        [&navigation, &account](QObject *owner) { return new UserInfoCubit(account, navigation, owner); },
        [&navigation, &d](QObject *owner) { return new ProfileCourseStatisticCubit(d.courses, navigation, owner); },
        [&d](QObject *owner) {
            // The watching function is kept after this factory returns, so it copies a pointer to
            // the database instead of referring to a local.
            VelmoraDatabase *database = &d.database;
            return new ProfileLearningProgressCubit(
                d.courses, d.questions, d.packsProgress,
                [database](const CourseId &id) { return watchSolvedMultiCases(*database, id); }, owner);
        }};
    auto *holders = new ProfileHolders(std::move(factories), parent);
    return Page{profileView("ProfilePage.qml"), {{QStringLiteral("holders"), QVariant::fromValue<QObject *>(holders)}}};
}

void registerProfileDialogs(PageFactoryRegistry &pages, AppRouter &router)
{
    // Both dialogs need just a route name and a view, so one loop registers them; the appearance
    // dialog also needs its current value and has its own factory below.
    for (const auto &[name, file] :
         {std::pair{app_routes::removeCourseConfirmationDialog, "RemoveCourseConfirmationDialog.qml"},
          std::pair{app_routes::removeCourseProgressDialog, "RemoveCourseProgressDialog.qml"}})
        registerRouterDialog(pages, name, profileView(file), router);
    const QVariant routerProperty = QVariant::fromValue<QObject *>(&router);
    pages.registerPage(app_routes::selectAppAppearanceDialog, [routerProperty](const QVariant &arguments, Route &) {
        // A missing argument or one of another type falls back to the system appearance, so the
        // dialog still has a value to show.
        const AppAppearance current = arguments.metaType() == QMetaType::fromType<AppAppearance>()
            ? arguments.value<AppAppearance>()
            : AppAppearance::system;
        // The view gets the appearance as text, looked up by the enum's number. The name table
        // must keep the order of AppAppearance, and at() throws for a value beyond its end.
        return Page{
            profileView("SelectAppAppearanceDialog.qml"),
            {{QStringLiteral("router"), routerProperty},
             {QStringLiteral("appearance"), QString::fromLatin1(kAppAppearanceNames.at(std::size_t(current)))}}};
    });
}

} // namespace tavrimo
