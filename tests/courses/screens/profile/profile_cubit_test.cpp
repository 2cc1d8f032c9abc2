/*
 * Tests two cubits of the profile page: one builds the settings and support rows and acts on their
 * taps, the other follows the account. The fixture's make() awaits load() before a test reads any
 * rows. After that, changes are pushed through the subjects of the account and settings fakes and
 * must show in the getters at once. Taps are read back as strings in the navigation fake's
 * `calls`, and failures the fakes are told to produce must come out as messageShown signals.
 */
#include "courses/screens/profile/profile_cubit.h"
#include "courses/screens/profile/user_info_cubit.h"
#include "profile_fakes.h"
#include "support/await.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QVariantMap>
#include <gtest/gtest.h>

namespace tavrimo::testing {
namespace {

// Keeps only the action keys, in their order, so one comparison checks both which rows are there
// and how they are sorted.
QStringList actionsOf(const QVariantList &rows)
{
    QStringList actions;
    for (const QVariant &row : rows)
        actions.append(row.toMap().value("action").toString());
    return actions;
}

// Gives an empty map when no row has the action. A flag read from it is then false, so an
// EXPECT_FALSE on a flag also passes for a missing row; actionsOf() is the way to check that a row
// exists.
QVariantMap rowOf(const QVariantList &rows, const QString &action)
{
    for (const QVariant &row : rows) {
        if (row.toMap().value("action") == action)
            return row.toMap();
    }
    return {};
}

class ProfileCubitTest : public ::testing::Test {
protected:
    // The courses fake answers only for the id of the installed course, so make() finds "c1" while
    // make("gone") gives a cubit without a course.
    ProfileCubitTest() { courses.installed = profileCourse("c1", "Кардиология", "Врачи"); }

    std::unique_ptr<ProfileCubit> make(const QString &courseId = "c1")
    {
        auto cubit = std::make_unique<ProfileCubit>(CourseId{courseId}, courses, account, settings, navigation);
        testing_support::await(cubit->load());
        return cubit;
    }

    ProfileCoursesFake courses;
    ProfileAccountFake account;
    ProfileSettingsFake settings;
    ProfileNavigationFake navigation;
};

TEST_F(ProfileCubitTest, RowsFollowTheOrderOfEachLayoutAndTheLogin)
{
    struct Case {
        bool loggedIn;
        QStringList small;
        QStringList large;
    };
    // The layouts differ only after a login: removeProgress is fifth in the small one and third in
    // the large one. Logged out, the sync and notification rows are absent from both.
    const Case cases[] = {
        {false,
         {"appearance", "changeCourse", "removeProgress", "removeCourse"},
         {"appearance", "changeCourse", "removeProgress", "removeCourse"}},
        {true,
         {"appearance", "changeCourse", "syncProgress", "notifications", "removeProgress", "removeCourse"},
         {"appearance", "changeCourse", "removeProgress", "syncProgress", "notifications", "removeCourse"}},
    };
    // The account fake is shared by the cases, so the login state is set each time before the
    // cubit is made.
    for (const Case &c : cases) {
        if (c.loggedIn)
            account.logIn("doctor@example.ru");
        else
            account.logOut();
        auto cubit = make();
        EXPECT_EQ(actionsOf(cubit->settingsRows()), c.small) << c.loggedIn;
        EXPECT_EQ(actionsOf(cubit->settingsTiles()), c.large) << c.loggedIn;
    }
}

TEST_F(ProfileCubitTest, SecondLinesNameTheAppearanceAndTheCourseAndFollowTheStoredScheme)
{
    // Stored before the cubit exists, so it has to be picked up as the starting value. The light
    // and system schemes further down arrive later, through the stream.
    settings.storedAppearance.add(AppAppearance::dark);
    auto cubit = make();
    EXPECT_EQ(rowOf(cubit->settingsRows(), "appearance").value("subtitle").toString(), "Темная тема");
    EXPECT_EQ(rowOf(cubit->settingsRows(), "changeCourse").value("subtitle").toString(), "Кардиология (Врачи)");
    EXPECT_EQ(rowOf(cubit->settingsRows(), "removeCourse").value("subtitle").toString(), "Кардиология (Врачи)");
    EXPECT_FALSE(rowOf(cubit->settingsRows(), "removeProgress").value("hasSubtitle").toBool());

    settings.storedAppearance.add(AppAppearance::light);
    EXPECT_EQ(rowOf(cubit->settingsTiles(), "appearance").value("subtitle").toString(), "Светлая тема");
    settings.storedAppearance.add(AppAppearance::system);
    EXPECT_EQ(rowOf(cubit->settingsTiles(), "appearance").value("subtitle").toString(), "Как в системе");
}

TEST_F(ProfileCubitTest, LoginAndLogoutShowAndHideTheSyncRowAtOnce)
{
    auto cubit = make();
    EXPECT_FALSE(actionsOf(cubit->settingsRows()).contains("syncProgress"));
    account.logIn("doctor@example.ru");
    EXPECT_TRUE(actionsOf(cubit->settingsRows()).contains("syncProgress"));
    // Authorization is a state of its own, neither logged in nor logged out. Leaving loggedIn is
    // enough to hide the sync row.
    account.account.add({ProfileAccountState::Kind::authorization, {}});
    EXPECT_FALSE(actionsOf(cubit->settingsRows()).contains("syncProgress"));
}

TEST_F(ProfileCubitTest, ACourseThatIsNotInstalledLeavesTheRowsBareAndTheAppearanceTapIdle)
{
    account.logIn("doctor@example.ru");
    auto cubit = make("gone");
    EXPECT_EQ(cubit->kind(), "empty");
    // Being logged in is not enough for the sync row: the course must be installed too.
    EXPECT_FALSE(actionsOf(cubit->settingsRows()).contains("syncProgress"));
    // Small rows keep an empty second line; large tiles have none.
    EXPECT_TRUE(rowOf(cubit->settingsRows(), "appearance").value("hasSubtitle").toBool());
    EXPECT_EQ(rowOf(cubit->settingsRows(), "appearance").value("subtitle").toString(), "");
    EXPECT_FALSE(rowOf(cubit->settingsTiles(), "changeCourse").value("hasSubtitle").toBool());

    // With no course the appearance tap records nothing, which is why the list below starts with
    // "courses". Removal still goes through and uses the id the cubit was made with, "gone".
    testing_support::await(cubit->changeAppearance());
    cubit->changeCurrentCourse();
    testing_support::await(cubit->removeCourse());
    EXPECT_EQ(navigation.calls, (QStringList{"courses", "remove course gone"}));
}

TEST_F(ProfileCubitTest, EveryRowLeadsWhereItSays)
{
    settings.storedAppearance.add(AppAppearance::light);
    account.logIn("doctor@example.ru");
    auto cubit = make();
    // The action key of a row is also what a tap sends back. The taps are not awaited, but the
    // fakes' coroutines finish without suspending, so all eight calls are recorded in order by the
    // end of the loop.
    for (const char *action : {"appearance", "changeCourse", "syncProgress", "notifications", "removeProgress",
                               "removeCourse", "faq", "community"})
        cubit->onRowTapped(action);
    EXPECT_EQ(navigation.calls,
              (QStringList{"appearance AppAppearance.light", "courses", "sync settings", "notifications",
                           "remove progress c1", "remove course c1", "faq", "community"}));
    EXPECT_EQ(actionsOf(cubit->supportRows()), (QStringList{"faq", "community"}));
    // The same support entry carries a chevron as a row and none as a tile.
    EXPECT_TRUE(rowOf(cubit->supportRows(), "faq").value("chevron").toBool());
    EXPECT_FALSE(rowOf(cubit->supportTiles(), "faq").value("chevron").toBool());
}

TEST_F(ProfileCubitTest, AFailedProgressRemovalSaysSo)
{
    auto cubit = make();
    QSignalSpy messages(cubit.get(), &ProfileCubit::messageShown);
    // A removal that succeeds stays silent, so the single message counted below belongs to the
    // failed one.
    testing_support::await(cubit->removeCourseProgress());
    EXPECT_EQ(messages.size(), 0);
    // The fake now throws out of its coroutine, and the cubit has to turn that exception into one
    // message.
    navigation.progressRemovalFails = true;
    testing_support::await(cubit->removeCourseProgress());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front().front().toString(), "Не удалось удалить прогресс, попробуйте позже");
}

// The chosen appearance shows at once; one the disk would not store is told, or the next start would
// bring the old one back without a word.
TEST_F(ProfileCubitTest, AnAppearanceThatCouldNotBeStoredSaysSo)
{
    auto cubit = make();
    QSignalSpy messages(cubit.get(), &ProfileCubit::messageShown);
    testing_support::await(cubit->changeAppearance());
    EXPECT_EQ(messages.size(), 0);
    navigation.appearanceNotStored = true;
    testing_support::await(cubit->changeAppearance());
    ASSERT_EQ(messages.size(), 1);
    // Only the start of the text is compared, so its ending may change without breaking the test.
    EXPECT_TRUE(messages.front().front().toString().startsWith("Не удалось сохранить оформление"));
}

TEST_F(ProfileCubitTest, ASupportLinkWithoutABrowserSaysSo)
{
    auto cubit = make();
    QSignalSpy messages(cubit.get(), &ProfileCubit::messageShown);
    // Four taps are recorded in all, but only the two made while the browser does not start give a
    // message. The call list alone could not tell the two rounds apart.
    for (const bool browserStarts : {true, false}) {
        navigation.browserStarts = browserStarts;
        cubit->onRowTapped("faq");
        cubit->onRowTapped("community");
    }
    EXPECT_EQ(navigation.calls, (QStringList{"faq", "community", "faq", "community"}));
    ASSERT_EQ(messages.size(), 2);
    for (const QList<QVariant> &message : messages)
        EXPECT_EQ(message.front().toString(), "Не удалось открыть ссылку в браузере");
}

TEST_F(ProfileCubitTest, AClosedHolderNoLongerFollowsTheSettings)
{
    auto cubit = make();
    cubit->close();
    settings.storedAppearance.add(AppAppearance::dark);
    // `system` is the value the settings fake starts with. After close() the state can still be
    // read, but the dark scheme no longer reaches it.
    EXPECT_EQ(std::get<ProfileStateReady>(cubit->state()).currentAppearance, AppAppearance::system);
}

TEST(UserInfoCubitTest, TheAccountBoxFollowsTheAccountAndItsTapsLeadToTheAccountPages)
{
    ProfileAccountFake account;
    ProfileNavigationFake navigation;
    // The fake starts as notLoggedIn, so the state is changed before the cubit is built to see it
    // begin as "loading".
    account.account.add({ProfileAccountState::Kind::authorization, {}});
    UserInfoCubit cubit(account, navigation);
    EXPECT_EQ(cubit.kind(), "loading");
    account.logOut();
    EXPECT_EQ(cubit.kind(), "notLoggedIn");
    account.logIn("doctor@example.ru");
    EXPECT_EQ(cubit.kind(), "loggedIn");
    EXPECT_EQ(cubit.email(), "doctor@example.ru");

    cubit.onSignUpTap();
    cubit.onSignInTap();
    cubit.onEditProfileTap();
    EXPECT_EQ(navigation.calls, (QStringList{"registration", "login", "edit profile"}));
    cubit.onSignOutTap();
    // Gives the sign-out a turn of the event loop before the logouts are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(account.logouts, 1);

    cubit.close();
    account.logOut();
    // A closed cubit keeps the last state it had, although the account has logged out since.
    EXPECT_EQ(cubit.kind(), "loggedIn");
}

// A notice stays only as long as the state that carries it: a later state without one clears it.
TEST(UserInfoCubitTest, TheNoticeFollowsTheAccountState)
{
    using Kind = ProfileAccountState::Kind;
    const QString kept = QStringLiteral("Вход сохранится только до закрытия приложения.");
    const QString failed = QStringLiteral("Не удалось завершить вход.");
    struct Case {
        ProfileAccountState account;
        const char *kind;
        QString notice;
    };
    // The order matters, since each case starts from the state the one before it left. Several
    // neighbours differ in the notice alone, with the same kind, and the cubit must still report a
    // change and show or clear the notice.
    const Case cases[] = {
        {{Kind::notLoggedIn, {}, failed}, "notLoggedIn", failed},
        {{Kind::notLoggedIn, {}, {}}, "notLoggedIn", {}},
        {{Kind::loggedIn, "doctor@example.ru", kept}, "loggedIn", kept},
        {{Kind::loggedIn, "doctor@example.ru", {}}, "loggedIn", {}},
        {{Kind::loggedIn, "doctor@example.ru", kept}, "loggedIn", kept},
        {{Kind::authorization, {}, {}}, "loading", {}},
    };
    ProfileAccountFake account;
    ProfileNavigationFake navigation;
    UserInfoCubit cubit(account, navigation);
    QSignalSpy changes(&cubit, &UserInfoCubit::stateChanged);
    for (const Case &c : cases) {
        // The cases have no names, so a failure is marked with the index of its case.
        SCOPED_TRACE(&c - cases);
        // Drops the signals of the case before, so that the count is exactly what this one add()
        // caused.
        changes.clear();
        account.account.add(c.account);
        EXPECT_EQ(changes.size(), 1) << "the view is told of the change";
        EXPECT_EQ(cubit.kind(), c.kind);
        EXPECT_EQ(cubit.notice(), c.notice);
    }
}

} // namespace
} // namespace tavrimo::testing
