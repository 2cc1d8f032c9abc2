/*
 * Drives the profile tab's QML through a real window, navigator, router and theme, with fakes in
 * place of courses, account, settings, progress and network. The fixture fills the fakes,
 * registers the page factories and then shows the navigator's view; a test opens the start route,
 * sends keys or clicks, waits until the screen has settled and checks shown items, route names and
 * what the fakes recorded. The page's holders are made by its page factory, so the fixture's
 * pointer to them is set when the route opens. QML warnings are gathered along the way and fail
 * the test when the fixture is destroyed.
 */
#include "account/assembly/account_routes.h"
#include "account/data/account_notices.h"
#include "app/routing/app_router.h"
#include "app/routing/core_router_impl.h"
#include "app/routing/page_factory_registry.h"
#include "app/routing/route_generator.h"
#include "app/startup/app_route_tables.h"
#include "components/kit/tinted_icon_provider.h"
#include "components/theme/app_theme.h"
#include "components/theme/app_theme_cubit.h"
#include "components/theme/bundled_fonts.h"
#include "components/theme/platform_brightness.h"
#include "components/theme/theme_accessor.h"
#include "components/theme/window_metrics.h"
#include "courses/assembly/profile/profile_assembly.h"
#include "courses/screens/profile/profile_holders.h"
#include "courses/screens/profile/sync_progress_settings_cubit.h"
#include "domain/progress_sync/progress_sync_coordinator.h"
#include "domain/progress_sync/remove_course_progress_use_case.h"
#include "engine/lifecycle.h"
#include "fake_sync_services.h"
#include "profile_fakes.h"
#include "support/case_name.h"
#include "support/fake_crash_reporter.h"
#include "support/navigator_view.h"
#include "support/qml_fixture.h"
#include "support/screenshot.h"
#include "support/settle.h"
#include "support/view_probes.h"
#include "support/virtual_timer_source.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

// Declared at global scope, because the same declaration inside the namespaces below would name a
// different function and fail to link.
void qml_register_types_Tavrimo_Kit();

namespace tavrimo::testing {
namespace {

// Long texts make wrapping and cutting show up in the narrow layouts. This one is also the mark by
// which the figures test tells whether the specialty is on the screen.
const QString kLongCourse = QStringLiteral("Организация здравоохранения и общественное здоровье, клиническая "
                                           "фармакология и лабораторная диагностика");
const QString kLongSection = QStringLiteral("Врачи с высшим медицинским образованием и ординатурой");
const QString kLongEmail = QStringLiteral("konstantin.konstantinopolsky.zaveduyushchiy.otdeleniem@gorbolnitsa.ru");

// The platform reports light throughout, so a dark case gets its dark colours from the stored
// appearance and not from the machine running the tests.
class StillBrightness : public PlatformBrightness {
public:
    bool isDark() const override { return false; }
};

// Holds no width until the fixture's constructor sets the layout's. It does not follow the view,
// so a test that narrows the view later leaves the theme with the width of the case.
class FixedMetrics : public WindowMetrics {
public:
    std::optional<double> width;
    std::optional<double> logicalWidth() const override { return width; }
};

// One run of the whole suite of tests. The size sets the window and decides between tiles and
// rows, dark picks the stored appearance, and the name ends the screenshot's file name, so two
// layouts must not share one.
struct Layout {
    const char *name;
    QSize size;
    bool dark;
};

// The profile tab as the application shows it: the page under the real navigator and route table,
// its dialogs registered by the composition root's own function, its holders over fakes.
class ProfileViewsTest : public ::testing::TestWithParam<Layout> {
protected:
    // Runs once, before the first fixture and therefore before its window exists: Qt takes the
    // graphics API only until the first scene graph is set up. The software renderer lets the
    // windows be drawn and grabbed without a GPU. The kit's types must also be registered before
    // the constructor looks up ThemeAccessor.
    static void SetUpTestSuite()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        qml_register_types_Tavrimo_Kit();
        loadBundledFonts();
    }

    ProfileViewsTest()
    {
        // The installed course and the current course with its figures are built from the same
        // value, so the tab's course "c1" is one course to every fake that is asked about it.
        courses.installed = profileCourse("c1", kLongCourse, kLongSection, 1772323200000);
        courses.current.add(DetailedCourseInfo{*courses.installed, 12000, 40});
        questions.ranges = {std::make_shared<RangeQuestionsPack>(1, CourseId{"c1"}, 1, 100, QList<Question>()),
                            std::make_shared<RangeQuestionsPack>(2, CourseId{"c1"}, 101, 200, QList<Question>())};
        questions.sections = {
            std::make_shared<SectionedQuestionsPack>(1, CourseId{"c1"}, "Тема", QString(), QList<Question>())};
        progress.completed.add({{1, CourseId{"c1"}, false}});
        // The appearance and the width are in place before the theme cubit is made over them, so
        // the case's values are there for it from the start.
        settings.storedAppearance.add(GetParam().dark ? AppAppearance::dark : AppAppearance::light);
        metrics.width = GetParam().size.width();
        theme = std::make_unique<AppThemeCubit>(settings, brightness, metrics);

        registerProfileDialogs(pages, router);
        // Runs when the start route is built, not here. A test that opens the route twice gets new
        // holders the second time, and the pointer then names the latest ones. The wait for the
        // figures is read at that moment too, so a test changes it before opening the route. The
        // fixture does not delete the holders; they are made with the route passed in.
        pages.registerPage("/", [this](const QVariant &, Route &route) {
            ProfileHolders::Factories factories{
                [this](QObject *owner) {
                    return new ProfileCubit(CourseId{"c1"}, courses, account, settings, navigation, owner);
                },
                [this](QObject *owner) { return new UserInfoCubit(account, navigation, owner); },
                [this](QObject *owner) { return new ProfileCourseStatisticCubit(courses, navigation, owner); },
                [this](QObject *owner) {
                    return new ProfileLearningProgressCubit(
                        courses, questions, progress, [this](const CourseId &) { return solved.stream(); }, owner);
                }};
            holders = new ProfileHolders(std::move(factories), &route, figuresWait);
            return Page{QUrl("qrc:/Tavrimo/Courses/screens/profile/ProfilePage.qml"),
                        {{"holders", QVariant::fromValue<QObject *>(holders)}}};
        });
        // The page gets the real cubit, but its sync action counts the call and then gives the
        // coordinator a coroutine that ends at once. The coordinator's progress stream, which the
        // cubit also receives, thus goes through a whole run without any data being sent.
        pages.registerPage("/sync_progress_settings_page", [this](const QVariant &, Route &route) {
            auto *cubit = new SyncProgressSettingsCubit(
                settings, syncState,
                [this] {
                    ++syncRuns;
                    return coordinator.run([] { return noop(); });
                },
                coordinator.inProgress(), &route);
            return Page{QUrl("qrc:/Tavrimo/Courses/screens/profile/SyncProgressSettingsPage.qml"),
                        {{"cubit", QVariant::fromValue<QObject *>(cubit)}}};
        });
        // The course list matters here as a destination: the tests look at its name on the route
        // stack, so an empty page is enough.
        for (const char *name : {"/courses"})
            pages.registerPage(name, [](const QVariant &, Route &) { return Page{}; });

        // The module's QML files lie in the resources, so the engine needs this import path to
        // find them. The engine takes ownership of the image provider, which is why nothing here
        // deletes it.
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.addImageProvider(QLatin1String(TintedIconProvider::providerId), new TintedIconProvider);
        // The singleton belongs to this engine. The current theme is set by hand first, since the
        // signal reports later changes and not the state the cubit already has; without this the
        // first frame would lack the case's colours. The accessor is the connection's context, so
        // the connection ends with it.
        accessor = engine.singletonInstance<ThemeAccessor *>(qmlTypeId("Tavrimo.Kit", 1, 0, "ThemeAccessor"));
        accessor->setTheme(theme->theme());
        QObject::connect(theme.get(), &AppThemeCubit::stateChanged, accessor,
                         [this] { accessor->setTheme(theme->theme()); });
        // Connected before the view is made, so that warnings from loading the QML are gathered as
        // well.
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                qmlWarnings << error.toString();
        });
        view = testing_support::showNavigatorView(engine, router, window, GetParam().size);
    }

    ~ProfileViewsTest() override
    {
        // The view goes before the check, so that warnings raised by its teardown count too. The
        // check is an EXPECT because gtest's ASSERT macros return from the function and cannot be
        // used in a destructor.
        view.reset();
        // A binding that failed on the way (a list read past its end as it shrank) leaves the view right, and says so.
        EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join(u'\n').toStdString();
    }

    // Stands in for a sync's work: it finishes without suspending.
    static QCoro::Task<> noop() { co_return; }

    [[nodiscard]] bool open()
    {
        // Key presses and focus need an active window, hence the request and the wait for it. The
        // appearance row is there for guests and users and belongs to the body, which is made
        // after the title, so once it is found the body is ready for use.
        router.openInitialRoute();
        window.requestActivate();
        return QTest::qWaitForWindowActive(&window) && settled([&] { return find(rowName("appearance")); });
    }

    // Waits until `ready` holds, the routes that left are gone and nothing moves.
    template <typename Ready>
    [[nodiscard]] bool settled(Ready ready)
    {
        return testing_support::settleRoutes(window, *router.navigator(), ready);
    }

    // Both 800 and 1440 count as large and 420 does not. The answer follows the size of the case
    // and not the view's present width, so narrowing the view in a test does not change the names
    // looked up.
    bool large() const { return GetParam().size.width() >= 800; }

    // Settles first, so that no transition is caught halfway. A failure to settle is reported but
    // does not stop the picture from being saved, which helps to see what was still moving. Taking
    // "guest" in the dark 800x600 layout gives profile_guest_800x600_dark.
    void shoot(const QString &name)
    {
        EXPECT_TRUE(testing_support::settleRoutes(window, *router.navigator())) << name.toStdString();
        testing_support::saveScreenshot(window.grabWindow(),
                                        QStringLiteral("profile_%1_%2").arg(name, GetParam().name));
    }

    // Gives null when no such item is shown. The tests use that as the answer to "is it visible",
    // and need to have waited for an item before they dereference the result.
    QQuickItem *find(const QString &name) { return testing_support::shownItem(view.get(), name); }

    // The same action has a different item in the two designs: "appearance" is tile_appearance at
    // a width of 800 and row_appearance at 420.
    QString rowName(const QString &action) const { return (large() ? "tile_" : "row_") + action; }

    // Parts of the tab's body, one from each of its ends and the middle.
    QStringList bodyParts() const { return {"accountBox", rowName("appearance"), rowName("community")}; }
    // Those of them that `found` finds.
    template <typename Found>
    QStringList partsOfBody(const Found &found) const
    {
        // The result keeps the order of bodyParts(), so a body shown whole compares equal to that
        // list, and an empty list means that none of the parts was found.
        QStringList parts;
        for (const QString &name : bodyParts()) {
            if (found(name))
                parts << name;
        }
        return parts;
    }
    QStringList shownPartsOfBody()
    {
        return partsOfBody([&](const QString &name) { return find(name); });
    }

    // Lists the stack from the bottom up: the course list opened from the tab gives {"/",
    // "/courses"}. The tests also wait for {"/"} alone to know that a dialog has closed.
    QStringList routeNames()
    {
        QStringList names;
        for (const Route *route : router.navigator()->stack())
            names << route->name();
        return names;
    }

    // The removal the profile's "Удалить прогресс" runs: asked through the real dialog; with
    // synchronisation off (as here) it removes on this device only.
    std::unique_ptr<RemoveCourseProgressUseCase> createRemoveCourseProgress()
    {
        // The navigation holds this function in a lambda, so it runs when a removal is asked for
        // and not while the members are still being built. The use case works on the fixture's own
        // services, which is how a test can read the outcome from localRemoval afterwards.
        return std::make_unique<RemoveCourseProgressUseCase>(
            RemoveCourseProgressUseCase::Services{[this] { return core.showRemoveCourseProgressDialog(); },
                                                  settings,
                                                  login,
                                                  sync,
                                                  gateway,
                                                  {applier, syncState, replaceQueue, clock},
                                                  localRemoval});
    }

    // The order of the members matters from here to the end. Members are built from top to bottom
    // and destroyed the other way, and the later ones are made over the earlier ones, so a service
    // has to stand above whatever uses it.
    ProfileCoursesFake courses;
    ProfileAccountFake account;
    ProfileSettingsFake settings;
    ProfileQuestionsFake questions;
    ProfilePacksProgressFake progress;
    SyncStateFake syncState;
    // Shared by the sync settings page and the sync interactor, so both see the same runs in
    // progress.
    DropProgressSyncCoordinator coordinator;
    int syncRuns = 0;
    testing_support::FakeLoginState login;
    testing_support::AnyOwner owner;
    testing_support::FakeNetwork network;
    testing_support::FakeGateway gateway;
    testing_support::FakeApplier applier;
    ProgressReplaceQueue replaceQueue;
    VirtualTimerSource wall;
    ProgressClock clock{wall};
    SyncUserProgressInteractor sync{
        {{}, coordinator, syncState, gateway, login, owner, network, applier, replaceQueue, clock}};
    LocalProgressRemovalFake localRemoval;
    // The progress holder's factory hands out this stream for whichever course it is asked about,
    // since it ignores the id.
    ValueSubject<int> solved{12};
    StillBrightness brightness;
    FixedMetrics metrics;
    std::unique_ptr<AppThemeCubit> theme;
    // Owned by the engine as a QML singleton; the fixture must not delete it.
    ThemeAccessor *accessor = nullptr;

    // The registry is still empty when the route generator and the router are built over it. The
    // constructor's body fills it before the navigator's view is shown and before a test opens a
    // route.
    PageFactoryRegistry pages;
    RouteGenerator routes{pages, appRouteTables()};
    FakeCrashReporter crashReporter;
    engine::Lifecycle lifecycle;
    AppRouter router{routes, pages, crashReporter, lifecycle};
    CoreRouterImpl core{router};
    // The tab's actions run through this navigation and the real router, so the route names seen
    // by the tests come from the tab's own actions and are not set up by a fake.
    ProfileNavigationImpl navigation{
        router,
        core,
        {courses, settings, "https://example.org/faq", "https://example.org/vk",
         [this] { return createRemoveCourseProgress(); }, pageOpener(router, account_routes::registration),
         pageOpener(router, account_routes::login), pageOpener(router, account_routes::editProfile)}};
    // Null until the start route's page has been built, so tests read it after opening the tab.
    ProfileHolders *holders = nullptr;
    std::chrono::milliseconds figuresWait = ProfileHolders::kFiguresWait;

    // Before the engine, which may still warn as it goes.
    QStringList qmlWarnings;
    // The view is declared last and so is destroyed before the window that shows it and the engine
    // that runs its bindings.
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> view;
};

TEST_P(ProfileViewsTest, TheTabShowsEveryBlockForAGuestAndForAUser)
{
    // The guest comes first and the login happens on the open tab, so the test also covers the
    // account box and the rows changing in place.
    ASSERT_TRUE(open());
    ASSERT_TRUE(find("signUp"));
    EXPECT_TRUE(find(rowName("appearance")));
    EXPECT_FALSE(find(rowName("syncProgress")));
    // The learning progress is part of the large design: its holder exists at widths 800 and 1440
    // and is absent at 420.
    EXPECT_EQ(holders->hasLearningProgress(), large());
    shoot("guest");

    account.logIn(kLongEmail);
    ASSERT_TRUE(settled([&] { return find("email"); }));
    EXPECT_EQ(find("email")->property("text").toString(), kLongEmail);
    EXPECT_TRUE(find(rowName("syncProgress")));
    shoot("user");

    // The checking look of the update action.
    holders->courseStatistic()->onUpdateTapped();
    EXPECT_TRUE(settled([&] { return find("checkingUpdates"); }));
    shoot("checking");
    // The fake keeps the check open until it is answered here, which is what gives the checking
    // look time to be found and photographed above.
    courses.checks.front()->answer(CourseCheckUpdateOutcome::failure(CourseCheckUpdateError::noNetwork));
    ASSERT_TRUE(settled([&] { return find("messageText"); }));
    EXPECT_EQ(find("messageText")->property("text").toString(), "Нет подключения к интернету");
    EXPECT_TRUE(find("checkUpdates"));
    shoot("message");
}

// The tab's first visit draws its frame and title at once and makes its body meanwhile, out of the scene: made in the
// same turn, the body held the window for several frames, and made in the scene, even hidden, it asked for a frame at
// each step. Once the title's frame has been taken, the rest is made at once, so the body shows whole in a frame of
// its own; the holders of its figures start their reads with the tab, not with the body.
TEST_P(ProfileViewsTest, TheFirstVisitShowsTheTitleFirstAndTheBodyWholeInTheNextFrame)
{
    // Installed before the route opens, so that the making of the body can be advanced step by
    // step below instead of running on by itself between two checks.
    StepwiseIncubation incubation;
    engine.setIncubationController(&incubation);
    // What each frame takes of the tab as it takes the scene: its title, and the parts of the body it shows.
    struct Frame {
        bool title;
        QStringList body;
    };
    QList<Frame> frames;
    // The signal comes just before the scene graph copies the items' state, so an entry tells what
    // that very frame will draw. Looking from the test's own loop could miss a frame that lasted
    // one turn.
    const QMetaObject::Connection looking = QObject::connect(&window, &QQuickWindow::beforeSynchronizing, [&] {
        frames.append({testing_support::shownItemBy(view.get(), "Профиль") != nullptr, shownPartsOfBody()});
    });

    router.openInitialRoute();
    // Waits just until the making of the body has begun. Waiting for the screen to settle here
    // would let the body finish, leaving no steps to look at.
    ASSERT_TRUE(QTest::qWaitFor([&] { return incubation.incubatingObjectCount() > 0; }));
    EXPECT_EQ(holders->hasLearningProgress(), large()) << "the holders wait for the body";
    // Looks after at most three steps, and fewer if the body is done sooner. The search starts at
    // the window's content item and does not go through find(), because a part that is in the
    // scene but hidden has to count as well.
    for (int step = 0; step < 3 && incubation.incubatingObjectCount() > 0; ++step) {
        incubation.incubateFor(0);
        EXPECT_EQ(
            partsOfBody([&](const QString &name) { return testing_support::anyItem(window.contentItem(), name); }),
            QStringList())
            << "a step of the body's making is in the scene";
    }

    ASSERT_TRUE(settled([&] { return shownPartsOfBody() == bodyParts(); }))
        << "the body was not made at once after the title's frame";
    // Recording stops before an iterator into the list is taken, since a further append could move
    // its storage.
    QObject::disconnect(looking);
    // Frames without the title may come first. For example, the records (no title, nothing),
    // (title, nothing), (title, three parts) pass: the second is the title's frame and the third
    // has the whole body. Had the third shown just the account box, the loop over the frames would
    // fail, and so would the last check.
    const auto titled = std::find_if(frames.cbegin(), frames.cend(), [](const Frame &frame) { return frame.title; });
    ASSERT_NE(titled, frames.cend());
    EXPECT_EQ(titled->body, QStringList()) << "the body was made with the tab's first frame";
    for (const Frame &frame : frames)
        EXPECT_TRUE(frame.body.isEmpty() || frame.body == bodyParts())
            << "a frame showed only " << frame.body.join(", ").toStdString();
    // The title's frame may be the last one recorded, so this must hold before the entry after it
    // is read.
    ASSERT_NE(titled + 1, frames.cend());
    EXPECT_EQ((titled + 1)->body, bodyParts()) << "the body came later than the frame after the title's";
}

// The body shows with the specialty's figures (on large screens the progress too), read from the database as it is
// made, so it does not change in the frames after its first; figures that have not come within a moment of the tab
// fill in as they come.
TEST_P(ProfileViewsTest, TheBodyShowsWithItsFiguresOrWithoutThemOnceTheirMomentIsOver)
{
    // A minute keeps the first case's wait from running out before the figures are added. The
    // second case keeps the tab's normal wait and lets it run out.
    const struct {
        const char *name;
        std::chrono::milliseconds wait;
        bool figuresCome;
    } cases[] = {{"figures that come late", std::chrono::minutes(1), true},
                 {"figures that never come", ProfileHolders::kFiguresWait, false}};
    // Copied before the loop empties the subject; the first case adds this value back as the late
    // figures.
    const std::optional<DetailedCourseInfo> figures = courses.current.value().value();
    for (const auto &[name, wait, figuresCome] : cases) {
        SCOPED_TRACE(name);
        // The subject is emptied and the wait is set before the route is generated, because the
        // page factory reads the wait and the holders start their reads with the tab. Replacing
        // the whole stack gives the second case a new tab in place of the first case's.
        courses.current.add(std::nullopt);
        figuresWait = wait;
        router.navigator()->pushAndRemoveAll(routes.generateRoute({RouteGenerator::startRoute, {}}));
        ASSERT_TRUE(settled([&] { return testing_support::shownItemBy(view.get(), "Профиль") != nullptr; }));
        if (!figuresCome) {
            ASSERT_TRUE(settled([&] { return shownPartsOfBody() == bodyParts(); }))
                << "the body waits for figures that never come";
            EXPECT_FALSE(testing_support::shownItemBy(view.get(), kLongCourse));
            continue;
        }
        EXPECT_EQ(shownPartsOfBody(), QStringList()) << "the body showed without its figures";
        // What the frame that first shows the body shows of it, and whether it shows the specialty.
        QStringList shownWithTheBody;
        const QMetaObject::Connection looking = QObject::connect(&window, &QQuickWindow::beforeSynchronizing, [&] {
            // Records one frame only, the first with some part of the body, as the list is no
            // longer empty afterwards. If the specialty is missing from that frame, an empty
            // string takes its place, so the comparison below fails even when the name appears one
            // frame later.
            if (shownWithTheBody.isEmpty() && !shownPartsOfBody().isEmpty())
                shownWithTheBody << shownPartsOfBody()
                                 << (testing_support::shownItemBy(view.get(), kLongCourse) ? kLongCourse : QString());
        });
        courses.current.add(figures);
        ASSERT_TRUE(settled([&] { return shownPartsOfBody() == bodyParts(); }));
        QObject::disconnect(looking);
        EXPECT_EQ(shownWithTheBody, bodyParts() << kLongCourse);
    }
}

// While the account is checked the box turns a spinner. Made with the body, out of the scene, it still finds the
// route it is shown in, so it stops while a dialog covers the tab.
TEST_P(ProfileViewsTest, TheAccountCheckSpinnerStopsUnderADialog)
{
    // Set before the tab opens, so that the spinner is made together with the body while that is
    // outside the scene.
    account.account.add({ProfileAccountState::Kind::authorization, {}});
    ASSERT_TRUE(open());
    EXPECT_TRUE(testing_support::loadingShown(window));
    ASSERT_TRUE(testing_support::tabTo(window, find(rowName("appearance"))));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(settled([&] { return find("apply"); }));
    EXPECT_FALSE(testing_support::loadingShown(window)) << "the spinner turns under the dialog";
}

// In the application a large window gives the tab the width its sidebar leaves; the page is shown at both widths.
TEST_P(ProfileViewsTest, TilesKeepTheirWordsWholeAndTheSignInOfferIsOneCentredLine)
{
    ASSERT_TRUE(open());
    // A large case is measured twice, at the window's full width and at that width less the
    // sidebar; the 420 case has one width.
    std::vector<int> widths{GetParam().size.width()};
    if (large())
        widths.push_back(widths.front() - testing_support::kLargeSidebarWidth);
    for (const int width : widths) {
        SCOPED_TRACE(width);
        // Only the view is resized and the window keeps its size. The wait that follows has no
        // condition of its own: it lets the new layout come to rest before anything is measured.
        view->setWidth(width);
        ASSERT_TRUE(settled([] { return true; }));
        for (const char *grid : {"settings", "support"})
            EXPECT_EQ(testing_support::cutTexts(find(grid), {"subtitle"}).toStdString(), "") << grid;

        QQuickItem *signIn = find("signIn");
        QQuickItem *box = find("signUp")->parentItem();
        ASSERT_TRUE(signIn);
        const QRectF word = signIn->mapRectToScene({0, 0, signIn->width(), signIn->height()});
        const QRectF line =
            signIn->parentItem()->mapRectToScene({0, 0, signIn->parentItem()->width(), signIn->parentItem()->height()});
        const QRectF column = box->mapRectToScene({0, 0, box->width(), box->height()});
        EXPECT_EQ(word.height(), line.height()) << "the offer runs over more than one line";
        EXPECT_NEAR(line.center().x(), column.center().x(), 1);
        EXPECT_TRUE(column.contains(line)) << "the line runs out of its box";
        shoot(QStringLiteral("guest_%1").arg(width));
    }
}

TEST_P(ProfileViewsTest, EveryRowIsReachedByTabAndActsOnEnter)
{
    // Logged in before opening, because the sync row is not shown to a guest.
    account.logIn("doctor@example.ru");
    ASSERT_TRUE(open());
    for (const char *action : {"changeCourse", "syncProgress", "faq"}) {
        SCOPED_TRACE(action);
        QQuickItem *row = find(rowName(action));
        ASSERT_TRUE(row);
        ASSERT_TRUE(testing_support::tabTo(window, row));
    }
    for (const char *action : {"appearance", "removeProgress", "removeCourse", "community"})
        ASSERT_TRUE(testing_support::tabTo(window, find(rowName(action)))) << action;

    ASSERT_TRUE(testing_support::tabTo(window, find(rowName("changeCourse"))));
    QTest::keyClick(&window, Qt::Key_Return);
    // The wait is for the number of routes and the names are compared afterwards, so a wrong
    // destination is reported by its name and not as a mere timeout.
    ASSERT_TRUE(settled([&] { return routeNames().size() == 2; }));
    EXPECT_EQ(routeNames(), (QStringList{"/", "/courses"}));
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(settled([&] { return routeNames() == QStringList{"/"}; }));

    ASSERT_TRUE(testing_support::tabTo(window, find(rowName("syncProgress"))));
    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_TRUE(settled([&] { return routeNames().size() == 2; }));
    EXPECT_EQ(routeNames(), (QStringList{"/", "/sync_progress_settings_page"}));
    ASSERT_TRUE(find("syncSwitch"));
    shoot("sync_settings");
    ASSERT_TRUE(testing_support::tabTo(window, find("syncSwitch")));
    QTest::keyClick(&window, Qt::Key_Space);
    // Switching on runs a sync; the button is enabled again once it has ended.
    ASSERT_TRUE(settled([&] {
        QQuickItem *syncNow = find("syncNow");
        return !settings.syncChoices.isEmpty() && syncRuns > 0 && syncNow && syncNow->property("enabled").toBool();
    }));

    EXPECT_EQ(settings.syncChoices, QList<bool>{true});
    EXPECT_EQ(syncRuns, 1) << "switching on syncs at once";
    ASSERT_TRUE(find("syncNow")->property("enabled").toBool());
    ASSERT_TRUE(testing_support::tabTo(window, find("syncNow")));
    QTest::keyClick(&window, Qt::Key_Return);
    // Checked without waiting: the counter is raised before the coordinator is asked to run, so
    // the key press itself must have brought it to 2.
    EXPECT_EQ(syncRuns, 2);
}

TEST_P(ProfileViewsTest, ASupportLinkThatNoBrowserOpensSaysSo)
{
    // The offscreen platform starts no browser, as a desktop without one.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "a real platform would open the browser";
    ASSERT_TRUE(open());
    for (const char *action : {"faq", "community"}) {
        SCOPED_TRACE(action);
        ASSERT_TRUE(testing_support::tabTo(window, find(rowName(action))));
        QTest::keyClick(&window, Qt::Key_Return);
        ASSERT_TRUE(settled([&] { return find("messageText"); }));
        EXPECT_EQ(find("messageText")->property("text").toString(), "Не удалось открыть ссылку в браузере");
    }
    shoot("link_not_opened");
}

TEST_P(ProfileViewsTest, TheAppearanceDialogChangesTheThemeAtOnceAndEscapeAnswersNothing)
{
    ASSERT_TRUE(open());
    const bool wasDark = GetParam().dark;
    ASSERT_TRUE(testing_support::tabTo(window, find(rowName("appearance"))));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(settled([&] { return find("apply"); }));
    shoot("appearance_dialog");

    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(settled([&] { return routeNames() == QStringList{"/"}; }));
    EXPECT_EQ(settings.appearanceSaves, 0);

    ASSERT_TRUE(testing_support::tabTo(window, find(rowName("appearance"))));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(settled([&] { return find("apply"); }));
    // Up and Down move the mark from row to row and stop at the last one, as in a desktop radio group.
    ASSERT_TRUE(testing_support::tabTo(window, find("appearance_light")));
    // From light, the first Down leads to dark and the second to system; the third has nowhere to
    // go and must leave both the mark and the focus there.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down})
        QTest::keyClick(&window, key);
    EXPECT_TRUE(testing_support::focusIsIn(window, find("appearance_system")));
    EXPECT_TRUE(find("appearance_system")->property("selected").toBool());
    // One Up from system leads to dark, which is the choice when the case began light. A case that
    // began dark goes one further, to light. Either way the choice differs from the stored
    // appearance, so applying it has a visible effect.
    QTest::keyClick(&window, Qt::Key_Up);
    if (wasDark)
        QTest::keyClick(&window, Qt::Key_Up);
    const QString chosen = wasDark ? "appearance_light" : "appearance_dark";
    EXPECT_TRUE(testing_support::focusIsIn(window, find(chosen)));
    EXPECT_TRUE(find(chosen)->property("selected").toBool());
    ASSERT_TRUE(testing_support::tabTo(window, find("apply")));
    QTest::keyClick(&window, Qt::Key_Return);
    // The dialog's closing, the save and the change of colours end at different moments, so the
    // wait covers all three before the results are compared.
    ASSERT_TRUE(settled([&] {
        return routeNames() == QStringList{"/"} && settings.appearanceSaves > 0
            && testing_support::coloursSettled(*accessor);
    }));
    EXPECT_EQ(settings.appearanceSaves, 1);
    EXPECT_EQ(theme->theme().isDark, !wasDark);
    EXPECT_EQ(routeNames(), QStringList{"/"});
    const QString label = wasDark ? "Светлая тема" : "Темная тема";
    // The first settings row is the appearance row, and its subtitle must already name the new
    // theme: a case that began dark now reads as light.
    EXPECT_EQ(holders->profile()->settingsRows().front().toMap().value("subtitle").toString(), label);
}

TEST_P(ProfileViewsTest, AClickedAppearanceTakesTheFocusRingWithTheMark)
{
    ASSERT_TRUE(open());
    ASSERT_TRUE(testing_support::tabTo(window, find(rowName("appearance"))));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(settled([&] { return find("apply"); }));
    ASSERT_TRUE(testing_support::tabTo(window, find("appearance_light")));
    // System is clicked before dark, so that the mark has to move on both clicks whether the case
    // began light or dark.
    for (const char *row : {"appearance_system", "appearance_dark"}) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(testing_support::clickCentre(window, find(row)));
        ASSERT_TRUE(settled([] { return true; }));
        EXPECT_TRUE(find(row)->property("selected").toBool());
        EXPECT_TRUE(testing_support::focusIsIn(window, find(row)));
    }
    shoot("appearance_dialog_clicked");
}

// Each row of the profile's choice dialogs, reached by Tab, shows its focus outline whole beside the dialog's edges.
TEST_P(ProfileViewsTest, TheDialogsRowsShowTheirFocusOutlinesWhole)
{
    ASSERT_TRUE(open());
    const struct {
        const char *opener;
        std::vector<const char *> rows;
    } dialogs[] = {{"appearance", {"appearance_light", "appearance_dark", "appearance_system"}},
                   {"removeProgress", {"tests", "multiCases", "practiceStations"}}};
    for (const auto &dialog : dialogs) {
        ASSERT_TRUE(testing_support::tabTo(window, find(rowName(dialog.opener))));
        QTest::keyClick(&window, Qt::Key_Return);
        ASSERT_TRUE(settled([&] { return find(dialog.rows.front()); }));
        for (const char *row : dialog.rows) {
            ASSERT_TRUE(testing_support::tabTo(window, find(row))) << row;
            EXPECT_TRUE(testing_support::showsFocusOutlineClearly(window)) << row;
        }
        // The loop ends with the focus on the last row, so Tab is used again to bring it to the
        // first one for the picture.
        ASSERT_TRUE(testing_support::tabTo(window, find(dialog.rows.front())));
        shoot(QStringLiteral("%1_dialog_focused").arg(dialog.opener));
        QTest::keyClick(&window, Qt::Key_Escape);
        ASSERT_TRUE(settled([&] { return routeNames() == QStringList{"/"}; }));
    }
}

TEST_P(ProfileViewsTest, TheRemovalDialogsAnswerOnlyWhatTheUserChose)
{
    ASSERT_TRUE(open());
    // Course removal: "Отмена" keeps everything, "Удалить" ends on the course list alone.
    ASSERT_TRUE(testing_support::tabTo(window, find(rowName("removeCourse"))));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(settled([&] { return find("cancel"); }));
    shoot("remove_course_dialog");
    ASSERT_TRUE(testing_support::tabTo(window, find("cancel")));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(settled([&] { return routeNames() == QStringList{"/"}; }));
    EXPECT_TRUE(courses.removed.isEmpty());

    // Progress removal: all ticked when it opens; unticking all disables "Удалить".
    ASSERT_TRUE(testing_support::tabTo(window, find(rowName("removeProgress"))));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(settled([&] { return find("tests"); }));
    for (const char *box : {"tests", "multiCases", "practiceStations"})
        EXPECT_TRUE(find(box)->property("value").toBool()) << box;
    EXPECT_TRUE(find("warning")->property("text").toString().contains(u"на сервере для всех курсов"));
    shoot("remove_progress_dialog");
    for (const char *box : {"tests", "multiCases", "practiceStations"}) {
        ASSERT_TRUE(testing_support::tabTo(window, find(box)));
        QTest::keyClick(&window, Qt::Key_Space);
    }
    EXPECT_FALSE(find("remove")->property("enabled").toBool());
    // One ticked kind is enough to enable the button again. The dialog is then left by Escape with
    // "tests" ticked, which makes the empty list of removals below a real check that Escape does
    // not remove what is ticked.
    ASSERT_TRUE(testing_support::tabTo(window, find("tests")));
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_TRUE(find("remove")->property("enabled").toBool());
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(settled([&] { return routeNames() == QStringList{"/"}; }));
    EXPECT_TRUE(localRemoval.removals.isEmpty());

    // Only the ticked kinds are removed, for the tab's course.
    ASSERT_TRUE(testing_support::tabTo(window, find(rowName("removeProgress"))));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(settled([&] { return find("multiCases"); }));
    ASSERT_TRUE(testing_support::tabTo(window, find("multiCases")));
    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_TRUE(testing_support::tabTo(window, find("remove")));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(settled([&] { return routeNames() == QStringList{"/"} && !localRemoval.removals.isEmpty(); }));
    ASSERT_EQ(localRemoval.removals.size(), 1);
    EXPECT_EQ(localRemoval.removals.front().first, CourseId{"c1"});
    // The flags stand for tests, multiCases and practiceStations, in that order, and the second
    // was unticked above. The earlier dialog was left with just "tests" ticked, so the third flag
    // being true also shows that a new dialog starts from its own full set.
    EXPECT_EQ(localRemoval.removals.front().second, (RemoveCourseProgressParams{true, false, true}));

    // Confirming the course removal comes last because it takes the tab itself off the stack, and
    // no row would be left for further steps.
    ASSERT_TRUE(testing_support::tabTo(window, find(rowName("removeCourse"))));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(settled([&] { return find("remove"); }));
    ASSERT_TRUE(testing_support::tabTo(window, find("remove")));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(settled([&] { return routeNames() == QStringList{"/courses"}; }));
    EXPECT_EQ(courses.removed, QStringList{"c1"});
}

// The notice of a login that will not last, or did not complete, is read whole in the account box: above the
// sign-up offer, under the logout; it goes once the account has none.
TEST_P(ProfileViewsTest, TheAccountNoticeIsShownWholeInTheAccountBoxWhileThereIsOne)
{
    const auto sceneRect = [](const QQuickItem *item) {
        return item->mapRectToScene({0, 0, item->width(), item->height()});
    };
    // An ASSERT in here leaves the lambda and not the test, so the callers wait for the notice
    // themselves before calling it. Scene coordinates grow downwards: above means that the
    // notice's bottom is at or over the neighbour's top.
    const auto expectWholeInBox = [&](const char *neighbour, bool above) {
        QQuickItem *notice = find("notice");
        ASSERT_TRUE(notice);
        const QRectF text = sceneRect(notice);
        const QRectF other = sceneRect(find(neighbour));
        EXPECT_EQ(testing_support::cutTexts(notice).toStdString(), "");
        EXPECT_LE(notice->property("contentWidth").toReal(), notice->width()) << "the text runs out of its item";
        EXPECT_GE(notice->height(), notice->property("contentHeight").toReal()) << "the text runs out of its item";
        EXPECT_TRUE(sceneRect(find("accountBox")).contains(text)) << "the text runs out of the account box";
        EXPECT_TRUE(above ? text.bottom() <= other.top() : text.top() >= other.bottom()) << neighbour;
    };

    account.account.add({ProfileAccountState::Kind::notLoggedIn, {}, account_notices::loginEndedWithApp()});
    ASSERT_TRUE(open());
    ASSERT_TRUE(settled([&] { return find("notice"); }));
    EXPECT_EQ(find("notice")->property("text").toString(), account_notices::loginEndedWithApp());
    expectWholeInBox("signUp", true);
    shoot("guest_notice");

    account.account.add({ProfileAccountState::Kind::loggedIn, kLongEmail, account_notices::tokenKeptForSession()});
    // Waits for the email as well, since the guest's notice is already on the screen and would
    // satisfy a wait for the notice alone.
    ASSERT_TRUE(settled([&] { return find("email") && find("notice"); }));
    EXPECT_EQ(find("notice")->property("text").toString(), account_notices::tokenKeptForSession());
    expectWholeInBox("signOut", false);
    shoot("user_notice");

    // This login carries no notice, so the account stays logged in and only the notice has to go.
    account.logIn(kLongEmail);
    ASSERT_TRUE(settled([&] { return !find("notice"); }));
    EXPECT_TRUE(find("email"));
}

// A logout held by a slow server shows that it runs: the link waits, turning mark beside it, until it ends.
TEST_P(ProfileViewsTest, ALogoutThatTakesAWhileShowsItRunsAndTakesNoSecondPress)
{
    account.logIn(kLongEmail);
    // Set before the press, so that the fake holds the logout open and the running look lasts
    // until the test ends it.
    account.holdLogout = true;
    ASSERT_TRUE(open());
    ASSERT_TRUE(settled([&] { return find("signOut"); }));
    EXPECT_FALSE(find("signOutBusy"));

    ASSERT_TRUE(testing_support::clickCentre(window, find("signOut")));
    ASSERT_TRUE(settled([&] { return find("signOutBusy"); }));
    EXPECT_FALSE(find("signOut")->isEnabled());
    shoot("logout_running");
    // The second press lands on the disabled link, and the count must stay at the one logout
    // already running.
    ASSERT_TRUE(testing_support::clickCentre(window, find("signOut")));
    EXPECT_EQ(account.logouts, 1);

    // The end of the logout is played in two parts: the account turns into a guest, then the held
    // call completes. The wait below asks for the outcome of both, the sign-up offer and the busy
    // mark gone.
    account.logOut();
    account.logoutDone.add(true);
    ASSERT_TRUE(settled([&] { return find("signUp") && !find("signOutBusy"); }));
}

// Three sizes, each in light and dark. 800 lies exactly on the bound that large() tests, so it
// covers the tightest large design, and 420 is the one width that shows rows.
const Layout kLayouts[] = {
    {"800x600_light", {800, 600}, false}, {"800x600_dark", {800, 600}, true},   {"1440x900_light", {1440, 900}, false},
    {"1440x900_dark", {1440, 900}, true}, {"420x760_light", {420, 760}, false}, {"420x760_dark", {420, 760}, true},
};

INSTANTIATE_TEST_SUITE_P(Layouts, ProfileViewsTest, ::testing::ValuesIn(kLayouts), testing_support::byName);

} // namespace
} // namespace tavrimo::testing
