/*
 * Drives the app router and its navigator from a stack that holds just "/". push() returns a
 * future that completes with the result of a pop, with an invalid QVariant when the route leaves
 * without one, or with the exception its page builder threw. Other tests cover which routes the
 * back action may pop, and when a covered page counts as hidden, which depends on transitions and
 * so needs the event loop to run.
 */
#include "navigation_fixture.h"

#include "domain/entities/section.h"
#include "support/await.h"

#include <QJSEngine>
#include <QTest>

namespace navigation_testing {
namespace {

using testing_support::await;

class AppRouterTest : public NavigationFixture {
protected:
    AppRouterTest() { router.openInitialRoute(); }

    tavrimo::Route &top() { return *router.navigator()->top(); }
};

TEST_F(AppRouterTest, PushCompletesWithTheResultTheRouteIsPoppedWith)
{
    auto answer = router.push(QStringLiteral("/confirm_quiz_exit"));
    router.back(true);

    EXPECT_EQ(await(std::move(answer)), QVariant(true));
}

TEST_F(AppRouterTest, AnObjectWrittenInQmlComesBackAsAMap)
{
    QJSEngine engine;
    auto answer = router.push(QStringLiteral("/remove_course_progress_dialog"));
    // The parentheses make the script an object literal; bare braces would be parsed as a block.
    // The result goes in as a QJSValue, but the caller must get a plain QVariantMap.
    router.back(QVariant::fromValue(engine.evaluate(QStringLiteral("({removeTests: true, removeMultiCases: false})"))));

    EXPECT_EQ(
        await(std::move(answer)),
        QVariant(QVariantMap{{QStringLiteral("removeTests"), true}, {QStringLiteral("removeMultiCases"), false}}));
}

TEST_F(AppRouterTest, DismissedDialogGivesNoResult)
{
    auto answer = router.push(QStringLiteral("/confirm_course_update_dialog"));
    top().dismiss();

    EXPECT_FALSE(await(std::move(answer)).isValid());
    EXPECT_EQ(navigatorNames(), QStringList{QStringLiteral("/")});
}

TEST_F(AppRouterTest, BlockingDialogIgnoresBarrierTapsAndTheBackAction)
{
    for (const char *name : {"/sync_progress_offer_dialog", "/need_update_application_dialog"}) {
        router.push(QString::fromLatin1(name));
        top().dismiss();
        // maybePop() is the back action. Its false, together with the name check, shows that
        // neither it nor dismiss() closed the dialog, so back() has to.
        EXPECT_FALSE(router.navigator()->maybePop());
        EXPECT_EQ(top().name(), QString::fromLatin1(name));
        router.back();
    }
}

TEST_F(AppRouterTest, RoutesThatLeaveWithoutAPopCompleteWithNone)
{
    auto quiz = router.push(QStringLiteral("/quiz"));
    auto dialog = router.push(QStringLiteral("/confirm_quiz_exit"));
    // The dialog is swapped out here, and replaceRoot() then clears the stack with "/quiz" still
    // on it. Both futures must complete, or a caller would go on waiting for a route that is gone.
    router.replaceCurrent(QStringLiteral("/quiz_results"));
    router.replaceRoot(QStringLiteral("/home"));

    EXPECT_FALSE(await(std::move(dialog)).isValid());
    EXPECT_FALSE(await(std::move(quiz)).isValid());
}

TEST_F(AppRouterTest, PopNamedHandsTheResultToTheNamedRouteOnly)
{
    auto quiz = router.push(QStringLiteral("/quiz"));
    auto dialog = router.push(QStringLiteral("/confirm_quiz_exit"));

    // Takes "/quiz" off together with the dialog above it, yet the 7 belongs to the named route
    // alone.
    EXPECT_TRUE(router.popNamed(QStringLiteral("/quiz"), 7));

    EXPECT_EQ(await(std::move(quiz)), QVariant(7));
    EXPECT_FALSE(await(std::move(dialog)).isValid());
}

TEST_F(AppRouterTest, PopNamedOfTheTopmostRoutePopsOnlyIt)
{
    router.push(QStringLiteral("/quiz"));
    router.push(QStringLiteral("/confirm_quiz_exit"));

    EXPECT_TRUE(router.popNamed(QStringLiteral("/confirm_quiz_exit")));
    EXPECT_EQ(navigatorNames(), (QStringList{QStringLiteral("/"), QStringLiteral("/quiz")}));
}

TEST_F(AppRouterTest, UnnamedRoutesCannotBePoppedByName)
{
    router.push(QStringLiteral("/select_app_appearance_dialog"));

    // The path selects what to open, but the route itself carries no name, so looking for that
    // path fails. An empty string does not match the unnamed route either.
    EXPECT_FALSE(router.popNamed(QStringLiteral("/select_app_appearance_dialog")));
    EXPECT_FALSE(router.popUntilNamed(QString()));
    EXPECT_EQ(router.navigator()->stack().size(), 2u);
}

TEST_F(AppRouterTest, BackActionPopsPagesAndDismissibleDialogsButNeverTheFirstRoute)
{
    EXPECT_FALSE(router.navigator()->maybePop());

    router.push(QStringLiteral("/quiz"));
    router.push(QStringLiteral("/choice_sprint_time"));
    EXPECT_TRUE(router.navigator()->maybePop());
    EXPECT_TRUE(router.navigator()->maybePop());

    EXPECT_EQ(navigatorNames(), QStringList{QStringLiteral("/")});
}

TEST_F(AppRouterTest, NothingEverPopsTheOnlyRoute)
{
    auto start = router.navigator()->top()->popped();
    router.back(true);
    EXPECT_FALSE(router.popUntilNamed(QStringLiteral("/quiz")));
    // This predicate accepts no route, so the stack would end up empty if popUntil() did not stop
    // at the last one.
    router.navigator()->popUntil([](const tavrimo::Route &) { return false; });

    EXPECT_EQ(navigatorNames(), QStringList{QStringLiteral("/")});
    EXPECT_FALSE(start.isFinished());
}

TEST_F(AppRouterTest, RoutesKnowWhetherThereIsOneBelowThem)
{
    tavrimo::Route &start = top();
    EXPECT_FALSE(start.canPop());
    router.push(QStringLiteral("/quiz"));
    tavrimo::Route &quiz = top();
    EXPECT_TRUE(quiz.canPop());

    router.replaceRoot(QStringLiteral("/home"));
    // replaceRoot() took both earlier routes off the stack, so the new top is asked instead of the
    // old references.
    EXPECT_FALSE(top().canPop());
}

// A page's views wait while it is hidden: under a page, once that page's transition has played. Dialogs, sheets
// and a zoomed image leave it in sight, and it shows again as soon as what hides it starts to leave.
TEST_F(AppRouterTest, RoutesAreHiddenOnlyUnderAPageThatHidesThem)
{
    struct Cover {
        const char *name;
        QVariant argument;
        bool hides;
    };
    tavrimo::Route &start = top();
    for (const Cover &cover : {Cover{"/quiz", {}, true}, Cover{"/confirm_quiz_exit", {}, false},
                               Cover{"/choice_sprint_time", {}, false}, Cover{"/zoom_image", QVariantMap{}, false}}) {
        SCOPED_TRACE(cover.name);
        router.push(QString::fromLatin1(cover.name), cover.argument);
        EXPECT_FALSE(start.hidden()) << "in sight while what covers it comes in";
        // qWait() runs the event loop so that the transition can play; the extra 100 ms leave room
        // for timers that fire late.
        QTest::qWait(top().transitionDuration() + 100);
        EXPECT_EQ(start.hidden(), cover.hides);

        router.navigator()->pop();
        // Checked with no wait after the pop: the page must show while its cover is still leaving,
        // not once it has gone.
        EXPECT_FALSE(start.hidden());
    }
}

TEST_F(AppRouterTest, APageStaysHiddenUnderWhatOpensOverThePageThatHidesIt)
{
    tavrimo::Route &start = top();
    router.push(QStringLiteral("/quiz"));
    // Read while "/quiz" is on top, because after the pop top() is the start route.
    const int transition = top().transitionDuration();
    router.navigator()->pop();
    // "/quiz" was popped before its opening transition could end. Waiting out the full time shows
    // that nothing left over from it hides the start route later.
    QTest::qWait(transition + 100);
    EXPECT_FALSE(start.hidden()) << "a page that left before it covered the one below hides nothing";

    router.push(QStringLiteral("/quiz"));
    tavrimo::Route &quiz = top();
    QTest::qWait(transition + 100);
    EXPECT_TRUE(start.hidden());

    router.push(QStringLiteral("/zoom_image"), QVariantMap{});
    router.push(QStringLiteral("/confirm_quiz_exit"));
    QTest::qWait(transition + 100);
    EXPECT_TRUE(start.hidden());
    // Neither route above "/quiz" hides what is under it, so "/quiz" stays in sight, while the
    // start route is still hidden by "/quiz" itself.
    EXPECT_FALSE(quiz.hidden());

    router.navigator()->popUntil([&quiz](const tavrimo::Route &route) { return &route == &quiz; });
    EXPECT_TRUE(start.hidden());
    router.navigator()->pop();
    EXPECT_FALSE(start.hidden());
}

TEST_F(AppRouterTest, BackButtonOfACoveredPageDoesNothing)
{
    router.push(QStringLiteral("/quiz"));
    tavrimo::Route &quiz = top();
    router.push(QStringLiteral("/confirm_quiz_exit"));

    // A covered route must not pop whatever is on top. The same call does pop "/quiz" once back()
    // has removed the dialog.
    quiz.goBack();
    EXPECT_EQ(top().name(), QStringLiteral("/confirm_quiz_exit"));
    router.back();
    quiz.goBack();
    EXPECT_EQ(navigatorNames(), QStringList{QStringLiteral("/")});
}

TEST_F(AppRouterTest, PageThatHandlesTheBackActionItselfIsToldInsteadOfPopped)
{
    router.push(QStringLiteral("/quiz"));
    // With this off, maybePop() leaves the route in place and emits backActionRefused, so the page
    // can decide for itself.
    top().setPopsOnBackAction(false);
    int refused = 0;
    QObject::connect(&top(), &tavrimo::Route::backActionRefused, [&refused] { ++refused; });

    EXPECT_FALSE(router.navigator()->maybePop());

    EXPECT_EQ(refused, 1);
    EXPECT_EQ(top().name(), QStringLiteral("/quiz"));
}

TEST_F(AppRouterTest, PageBuildErrorReachesTheCallerInsteadOfTheStartRoute)
{
    pages.registerPage(QStringLiteral("/learn_questions"),
                       [](const QVariant &arguments, tavrimo::Route &) -> tavrimo::Page {
                           if (arguments.metaType() != QMetaType::fromType<tavrimo::QuestionsPackId>())
                               throw std::invalid_argument("not a pack");
                           return {};
                       });
    router.push(QStringLiteral("/quiz"));

    // The builder gets a string where it wants a pack id and throws. The exception travels in the
    // returned future, and neither the navigator nor the back stack keeps an entry for the failed
    // page.
    auto opened = router.push(QStringLiteral("/learn_questions"), QStringLiteral("oops"));

    EXPECT_THROW(await(std::move(opened)), std::invalid_argument);
    EXPECT_EQ(navigatorNames(), (QStringList{QStringLiteral("/"), QStringLiteral("/quiz")}));
    EXPECT_EQ(router.backStack().names(), navigatorNames());
}

TEST_F(AppRouterTest, UnnamedPagesArePushedOneEventLoopStepLater)
{
    QString builtFor;
    tavrimo::Route *builtOn = nullptr;
    pages.setSectionPage([&](const tavrimo::Section &section, bool, tavrimo::Route &route) {
        builtFor = section.name();
        builtOn = &route;
        return tavrimo::Page{};
    });

    // This only queues the page, so the "/quiz" pushed next lands below it, and builtOn stays null
    // until processEvents() runs.
    router.openSectionPage(tavrimo::Section(QStringLiteral("Хирургия"), {}, {}), true);
    router.push(QStringLiteral("/quiz"));
    EXPECT_EQ(builtOn, nullptr);
    QCoreApplication::processEvents();

    EXPECT_EQ(navigatorNames(), (QStringList{QStringLiteral("/"), QStringLiteral("/quiz"), QString()}));
    EXPECT_EQ(builtFor, QStringLiteral("Хирургия"));
    EXPECT_EQ(builtOn, router.navigator()->top());
    EXPECT_FALSE(router.backStack().contains(QString()));
}

} // namespace
} // namespace navigation_testing
