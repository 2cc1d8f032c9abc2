/*
 * Runs the reminders page in a window, from its QML through a real NotificationsCubit to the real
 * dialogs, over a faked repository, network and permission. The fixture registers the page under
 * its route and keeps a pointer to the cubit, so a test can act by click or key and then check
 * both the screen and the state behind it. The state and the items follow an action with a delay,
 * so the tests wait with settled before they look. Leaving the page closes the cubit, which sends
 * a changed schedule.
 */
#include "components/theme/app_colors.h"
#include "courses/assembly/catalogue/courses_routes.h"
#include "notifications/assembly/notifications_assembly.h"
#include "notifications/screens/notifications_cubit.h"
#include "notifications_fakes.h"
#include "streak/assembly/streak_routes.h"
#include "support/case_name.h"
#include "support/page_views_fixture.h"

namespace tavrimo::testing {
namespace {

// The reminders page with its time picker and dialogs, its holder over a scripted schedule.
class NotificationsViewsTest : public PageViewsFixture {
protected:
    NotificationsViewsTest()
    {
        // Runs on each opening of the route, so a test must open the page before it uses cubit.
        pages.registerPage(QStringLiteral("/notifications_page"), [this](const QVariant &, Route &route) {
            cubit = new NotificationsCubit(
                {.router = notificationsRouter, .repository = repository, .network = network, .permission = permission},
                &route);
            // The cubit is the context object of the connection, so the handler is dropped with it
            // and never calls a destroyed one. Closing as the route begins to pop starts the save
            // while the page is still leaving. The signal tells only of a change, hence the check
            // of its value.
            QObject::connect(&route, &Route::poppingChanged, cubit, [&route, this] {
                if (route.popping())
                    cubit->close();
            });
            return Page{QUrl(QStringLiteral("qrc:/Tavrimo/Notifications/screens/NotificationsPage.qml")),
                        {{"cubit", QVariant::fromValue<QObject *>(cubit)}}};
        });
        registerNotificationsDialogs(pages, router);
    }

    FakeNotificationsRepository repository;
    FakeNetworkAvailability network;
    FakeNotificationPermission permission;
    // The real router, unlike in the cubit tests, so its dialogs open as routes over the page and
    // can be found and clicked. The two openers lead to dialogs that belong to other parts of the
    // app.
    NotificationsRouterImpl notificationsRouter{router,
                                                {pageOpener(router, streak_routes::entranceBlockedDialog),
                                                 pageOpener(router, courses_routes::pushOfferDialog)}};
    NotificationsCubit *cubit = nullptr;
};

TEST_P(NotificationsViewsTest, ATimeIsAddedWithThePickerAndTheScheduleIsSentOnLeaving)
{
    repository.schedule = {{"08:15", true}, {"21:00", false}};
    ASSERT_TRUE(open(QStringLiteral("/notifications_page")));
    // The rows count from 0, so reminder_1 is the second and last of this schedule; once it exists
    // the list is complete.
    ASSERT_TRUE(settled([&] { return find("reminder_1") != nullptr; }));
    EXPECT_EQ(textOf("remindersHeading"), "Ударный режим");
    shoot("notifications", "list");

    ASSERT_TRUE(click("remindersButton"));
    ASSERT_TRUE(settled([&] { return find("hours") != nullptr; }));
    shoot("notifications", "picker");
    // The arrow keys turn the focused wheel.
    for (const auto &[wheel, wanted] : {std::pair{"hours", 7}, std::pair{"minutes", 30}}) {
        QQuickItem *turned = find(QString::fromLatin1(wheel));
        ASSERT_TRUE(testing_support::tabTo(window, turned)) << wheel;
        // The index is read again before each key, which picks the direction. The cap ends the
        // loop when a wheel does not turn, and the check after it then reports the index reached.
        for (int i = 0; i < 60 && turned->property("currentIndex").toInt() != wanted; ++i)
            QTest::keyClick(&window, turned->property("currentIndex").toInt() < wanted ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(turned->property("currentIndex").toInt(), wanted) << wheel;
    }
    ASSERT_TRUE(click("confirm"));
    ASSERT_TRUE(settled([&] { return find("reminder_2") != nullptr; }));
    // The new time is the earliest, so sorting puts it before 08:15 and 21:00.
    EXPECT_EQ(cubit->reminders().at(0).toMap().value("time"), "07:30");

    ASSERT_TRUE(click("backButton"));
    ASSERT_TRUE(settledAt(1));
    // Read only once the page has left, because leaving is what sends the schedule. It holds the
    // two loaded reminders and the added one.
    ASSERT_EQ(repository.sent.size(), 1);
    EXPECT_EQ(repository.sent.constFirst().size(), 3);
}

TEST_P(NotificationsViewsTest, EditModeDeletesDownToTheEmptyCard)
{
    repository.schedule = {{"08:15", true}};
    ASSERT_TRUE(open(QStringLiteral("/notifications_page")));
    ASSERT_TRUE(click("editReminders"));
    ASSERT_TRUE(settled([&] { return find("deleteReminder") != nullptr; }));
    // The same button serves both modes: it saves while editing and adds otherwise, so its text
    // shows the mode. Deleting the last row ends edit mode, which brings the adding text back
    // below.
    EXPECT_EQ(textOf("remindersButton"), "Сохранить");
    shoot("notifications", "edit");
    ASSERT_TRUE(click("deleteReminder"));
    ASSERT_TRUE(settled([&] { return find("noReminders") != nullptr; }));
    EXPECT_EQ(textOf("remindersHeading"), "Добавить напоминание");
    EXPECT_EQ(textOf("remindersButton"), "+ Добавить уведомление");
    shoot("notifications", "empty");
}

// A reminder switched or deleted by keys makes its rows anew or takes one away: the keyboard stays on the same control
// of its row, else of the row now in its place, else of the one before; with none left, on a control before the list.
TEST_P(NotificationsViewsTest, RemindersKeepTheKeyboardAsTheirRowsChangeAndGo)
{
    repository.schedule = {{"08:15", true}, {"12:00", true}, {"21:00", false}};
    ASSERT_TRUE(open(QStringLiteral("/notifications_page")));
    ASSERT_TRUE(settled([&] { return find("reminder_2") != nullptr; }));
    // Looks the row up anew on each call, because a change can replace the row's items and a kept
    // pointer would then dangle. Gives null when the row is not there.
    const auto control = [&](int row, const char *name) {
        QQuickItem *found = find(QStringLiteral("reminder_%1").arg(row));
        return found ? testing_support::shownItem(found, QString::fromLatin1(name)) : nullptr;
    };
    // Lets the window settle first, since the focus may move only after the rows have changed.
    // Then the focus must be in the named control and its outline must be clearly visible. The
    // result carries the control and row into the failure message.
    const auto keeps = [&](int row, const char *name) -> ::testing::AssertionResult {
        if (!testing_support::settle(window))
            return ::testing::AssertionFailure() << "the window does not settle";
        if (!testing_support::focusIsIn(window, control(row, name)))
            return ::testing::AssertionFailure() << "the keyboard is not on " << name << " of row " << row;
        return testing_support::showsFocusOutlineClearly(window);
    };

    ASSERT_TRUE(testing_support::tabTo(window, control(1, "reminderSwitch")));
    QTest::keyClick(&window, Qt::Key_Space);
    // Waits for the cubit and not for the screen, so that the key press is known to have worked
    // before the focus is judged.
    ASSERT_TRUE(settled([&] { return !cubit->reminders().at(1).toMap().value("enabled").toBool(); }));
    EXPECT_TRUE(keeps(1, "reminderSwitch"));

    ASSERT_TRUE(testing_support::tabTo(window, find("editReminders")));
    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_TRUE(settled([&] { return find("deleteReminder") != nullptr; }));
    ASSERT_TRUE(testing_support::tabTo(window, control(1, "deleteReminder")));
    // The next row comes into the place of the deleted one, then the last goes and the one before takes over.
    for (const auto &[left, kept] : {std::pair{2, 1}, std::pair{1, 0}}) {
        SCOPED_TRACE(left);
        // The key goes to whatever holds the focus, so each deletion relies on the focus kept by
        // the one before it.
        QTest::keyClick(&window, Qt::Key_Return);
        ASSERT_TRUE(settled([&] { return cubit->reminders().size() == left; }));
        EXPECT_TRUE(keeps(kept, "deleteReminder"));
    }
    shoot("notifications", "deleted_by_keys");
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(settled([&] { return find("noReminders") != nullptr; }));
    ASSERT_TRUE(testing_support::settle(window));
    // No row is left to hold the focus, so the test asks only that some item has it and shows an
    // outline, without naming which.
    QQuickItem *rest = window.activeFocusItem();
    ASSERT_TRUE(rest);
    EXPECT_TRUE(testing_support::focusOutline(window));
    // Tab goes on from there into the page, to its button.
    EXPECT_TRUE(testing_support::tabTo(window, find("remindersButton"), 3));
    shoot("notifications", "emptied_by_keys");
}

TEST_P(NotificationsViewsTest, AFailedSaveIsToldAfterThePageLeaves)
{
    repository.schedule = {{"08:15", true}};
    ASSERT_TRUE(open(QStringLiteral("/notifications_page")));
    ASSERT_TRUE(settled([&] { return find("reminderSwitch") != nullptr; }));
    ASSERT_TRUE(click("reminderSwitch"));
    ASSERT_TRUE(settled([&] { return !cubit->reminders().at(0).toMap().value("enabled").toBool(); }));
    // Cut only after the page has loaded and the switch has changed, so the save on leaving is the
    // step that fails.
    network.online = false;
    ASSERT_TRUE(click("backButton"));
    // The message belongs to a page that is already going, so it has to appear on its own and stay
    // until it is confirmed.
    ASSERT_TRUE(settled([&] { return find("understood") != nullptr; }));
    EXPECT_TRUE(testing_support::shownItemBy(
        view.get(), "Не удалось сохранить изменения уведомлений. Проверьте подключение и попробуйте снова."));
    shoot("notifications", "save_failed");
    ASSERT_TRUE(click("understood"));
    ASSERT_TRUE(settledAt(1));
}

// The clock and the button take the palette's first colour; the switch keeps the orange of every switch.
TEST_P(NotificationsViewsTest, TheClockAndTheButtonAreInTheMainColourAndTheSwitchStaysOrange)
{
    // Taken from the palette of the layout under test, so the same expectations hold for the dark
    // and the light theme.
    const AppColors &palette = GetParam().dark ? AppColors::dark() : AppColors::light();
    repository.schedule = {{"08:15", true}};
    ASSERT_TRUE(open(QStringLiteral("/notifications_page")));
    ASSERT_TRUE(settled([&] { return find("reminderSwitch") != nullptr; }));
    const std::pair<const char *, QColor> rows[] = {
        {"reminderClock", palette.primary},
        {"remindersButton", palette.primary},
        {"reminderSwitch", palette.accent},
    };
    for (const auto &[control, colour] : rows)
        EXPECT_TRUE(testing_support::drawsColour(window, find(QLatin1String(control)), colour)) << control;
}

// Every test above runs once for each entry of kPageLayouts, so none may depend on one window size
// or theme.
INSTANTIATE_TEST_SUITE_P(Layouts, NotificationsViewsTest, ::testing::ValuesIn(kPageLayouts), testing_support::byName);

} // namespace
} // namespace tavrimo::testing
