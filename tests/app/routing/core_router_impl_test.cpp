/*
 * Checks what the core routing calls do to the navigation stack and how the value a page is popped
 * with becomes a typed answer. A typical test starts a dialog call, which puts its route on the
 * navigator before handing back a task, then pops that route through the router, and only then
 * awaits the task. Arguments a page was built with are read back from the map that the fixture's
 * page factories fill.
 */
#include "app/routing/core_router_impl.h"
#include "navigation_fixture.h"

#include "support/await.h"

namespace navigation_testing {
namespace {

using testing_support::await;

class CoreRouterTest : public NavigationFixture {
protected:
    // The base fixture and core are already built when this body runs. Opening the start route
    // here is why the expected stacks begin with "/" unless a test replaces the root.
    CoreRouterTest() { router.openInitialRoute(); }

    tavrimo::CoreRouterImpl core{router};
};

TEST_F(CoreRouterTest, ConfirmingAnUpdateIsRefusedWhileABlockingRouteIsOpen)
{
    for (const char *open :
         {"/courses", "/course_updating_page", "/need_update_application_dialog", "/confirm_course_update_dialog"}) {
        // Cuts the stack back to one route, so that after the push below a count of 2 means no
        // dialog was added. In the last round the blocking route is the update dialog itself.
        router.replaceRoot(QStringLiteral("/home"));
        router.push(QString::fromLatin1(open), QVariantMap{});

        auto asked = core.showConfirmCourseUpdateDialog();

        // Nothing pops a route here, so the refusal has to complete the task by itself.
        EXPECT_FALSE(await(std::move(asked))) << open;
        EXPECT_EQ(navigatorNames().size(), 2) << open;
    }
}

TEST_F(CoreRouterTest, UpdateDialogAnswersAndNoAnswerCountsAsFalse)
{
    // A pop without a value must read as false here, while the dialogs tested further down report
    // it as an empty optional.
    const std::vector<std::pair<QVariant, bool>> answers{{true, true}, {false, false}, {QVariant(), false}};
    for (const auto &[popped, expected] : answers) {
        auto asked = core.showConfirmCourseUpdateDialog();
        EXPECT_EQ(router.navigator()->top()->name(), QStringLiteral("/confirm_course_update_dialog"));
        router.back(popped);
        EXPECT_EQ(await(std::move(asked)), expected);
    }
}

TEST_F(CoreRouterTest, TheRemoveProgressDialogAnswersWithItsThreeTicksOrNothing)
{
    using Params = tavrimo::RemoveCourseProgressParams;
    const QVariantMap ticks{{"removeTests", true}, {"removeMultiCases", false}, {"removePracticeStations", true}};
    QVariantMap missing = ticks;
    // A tick left out must void the whole answer instead of counting as false.
    missing.remove("removeMultiCases");
    QVariantMap notABool = ticks;
    // QVariant would convert the int 1 to true, so this entry demands a check of the stored type,
    // not a conversion.
    notABool["removeTests"] = 1;
    // Only the complete map gives a value: ticks becomes Params{true, false, true}, in the order
    // tests, multi cases, practice stations.
    const std::vector<std::pair<QVariant, std::optional<Params>>> answers{{ticks, Params{true, false, true}},
                                                                          {QVariant(), std::nullopt},
                                                                          {true, std::nullopt},
                                                                          {missing, std::nullopt},
                                                                          {notABool, std::nullopt}};
    for (const auto &[popped, expected] : answers) {
        auto asked = core.showRemoveCourseProgressDialog();
        EXPECT_TRUE(builtWith.contains(QStringLiteral("/remove_course_progress_dialog")));
        router.back(popped);
        EXPECT_EQ(await(std::move(asked)), expected) << popped.toString().toStdString();
    }
}

TEST_F(CoreRouterTest, TheDiscardQuestionAnswersOnlyWithABool)
{
    // The text "yes" would convert to true through QVariant, yet only a stored bool may count as
    // an answer.
    const std::vector<std::pair<QVariant, std::optional<bool>>> answers{
        {true, true}, {false, false}, {QVariant(), std::nullopt}, {QStringLiteral("yes"), std::nullopt}};
    for (const auto &[popped, expected] : answers) {
        auto asked = core.showDiscardUnsentProgressDialog();
        EXPECT_EQ(router.navigator()->top()->name(), QStringLiteral("/discard_unsent_progress_dialog"));
        router.back(popped);
        EXPECT_EQ(await(std::move(asked)), expected);
    }
}

TEST_F(CoreRouterTest, NeedUpdateDialogIsNeverShownTwice)
{
    core.showNeedUpdateAppDialog();
    core.showNeedUpdateAppDialog();

    EXPECT_EQ(navigatorNames(), (QStringList{"/", "/need_update_application_dialog"}));
}

TEST_F(CoreRouterTest, OpeningTheCourseListCanReplaceTheStack)
{
    router.push(QStringLiteral("/quiz"));
    core.openCoursesPage(false);
    EXPECT_EQ(navigatorNames(), (QStringList{"/", "/quiz", "/courses"}));

    // The stack is /, /quiz, /courses at this point. Replacing it must drop the older /courses
    // too, so one copy is left.
    core.openCoursesPage(true);
    EXPECT_EQ(navigatorNames(), QStringList{"/courses"});
}

TEST_F(CoreRouterTest, MainPageOfTheCourseBecomesTheOnlyRoute)
{
    router.push(QStringLiteral("/courses"));

    core.openMainPage(tavrimo::CourseId{QStringLiteral("c7")});

    EXPECT_EQ(navigatorNames(), QStringList{"/home"});
    // The course id is the page's whole argument, not an entry in a map as on the updating page.
    EXPECT_EQ(builtWith.value(QStringLiteral("/home")).value<tavrimo::CourseId>(), tavrimo::CourseId{"c7"});
}

TEST_F(CoreRouterTest, CourseUpdatePageGetsTheCourseAndFlagsAndEndsWhenItLeaves)
{
    const tavrimo::Course course(tavrimo::CourseId{QStringLiteral("c7")}, QStringLiteral("Терапия"),
                                 QStringLiteral("Лечебное дело"), QStringLiteral("c7.bin"), 3, 0);

    auto updating = core.openCourseUpdatingPage(course, true, false, true);
    const QVariantMap arguments = builtWith.value(QStringLiteral("/course_updating_page")).toMap();
    // The page leaving is what ends the task, so the pop has to come before the await.
    router.back();
    await(std::move(updating));

    const QVariant stored = arguments.value(QStringLiteral("course"));
    // The cast below reads the variant's raw storage, which is valid only for exactly this type,
    // so a mismatch must end the test here.
    ASSERT_EQ(stored.metaType(), QMetaType::fromType<tavrimo::Course>());
    EXPECT_EQ(*static_cast<const tavrimo::Course *>(stored.constData()), course);
    EXPECT_EQ(arguments.value(QStringLiteral("updateTests")), QVariant(true));
    EXPECT_EQ(arguments.value(QStringLiteral("updateMultiCases")), QVariant(false));
    EXPECT_EQ(arguments.value(QStringLiteral("updatePractice")), QVariant(true));
}

TEST_F(CoreRouterTest, AppearanceChoiceIsPassedInAndComesBack)
{
    auto chosen = core.selectAppAppearance(tavrimo::AppAppearance::system);
    EXPECT_EQ(builtWith.value(QStringLiteral("/select_app_appearance_dialog")).value<tavrimo::AppAppearance>(),
              tavrimo::AppAppearance::system);
    router.back(QVariant::fromValue(tavrimo::AppAppearance::dark));

    EXPECT_EQ(await(std::move(chosen)), tavrimo::AppAppearance::dark);

    // The view answers by name; an unknown name is no answer.
    auto named = core.selectAppAppearance(tavrimo::AppAppearance::dark);
    router.back(QStringLiteral("light"));
    EXPECT_EQ(await(std::move(named)), tavrimo::AppAppearance::light);
    auto unknown = core.selectAppAppearance(tavrimo::AppAppearance::dark);
    router.back(QStringLiteral("sepia"));
    EXPECT_EQ(await(std::move(unknown)), std::nullopt);
}

TEST_F(CoreRouterTest, DismissedDialogsGiveNoResult)
{
    auto offer = core.showSyncProgressOfferDialog();
    router.back();
    auto removal = core.showConfirmRemovingCourseDialog();
    // Closes the dialog through its route instead of the router; both ways have to give an empty
    // optional.
    router.navigator()->top()->dismiss();

    EXPECT_EQ(await(std::move(offer)), std::nullopt);
    EXPECT_EQ(await(std::move(removal)), std::nullopt);
}

} // namespace
} // namespace navigation_testing
