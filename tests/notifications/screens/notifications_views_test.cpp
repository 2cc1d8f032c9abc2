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
        pages.registerPage(QStringLiteral("/notifications_page"), [this](const QVariant &, Route &route) {
            cubit = new NotificationsCubit(
                {.router = notificationsRouter, .repository = repository, .network = network, .permission = permission},
                &route);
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
    NotificationsRouterImpl notificationsRouter{router,
                                                {pageOpener(router, streak_routes::entranceBlockedDialog),
                                                 pageOpener(router, courses_routes::pushOfferDialog)}};
    NotificationsCubit *cubit = nullptr;
};

TEST_P(NotificationsViewsTest, ATimeIsAddedWithThePickerAndTheScheduleIsSentOnLeaving)
{
    repository.schedule = {{"08:15", true}, {"21:00", false}};
    ASSERT_TRUE(open(QStringLiteral("/notifications_page")));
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
        for (int i = 0; i < 60 && turned->property("currentIndex").toInt() != wanted; ++i)
            QTest::keyClick(&window, turned->property("currentIndex").toInt() < wanted ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(turned->property("currentIndex").toInt(), wanted) << wheel;
    }
    ASSERT_TRUE(click("confirm"));
    ASSERT_TRUE(settled([&] { return find("reminder_2") != nullptr; }));
    EXPECT_EQ(cubit->reminders().at(0).toMap().value("time"), "07:30");

    ASSERT_TRUE(click("backButton"));
    ASSERT_TRUE(settledAt(1));
    ASSERT_EQ(repository.sent.size(), 1);
    EXPECT_EQ(repository.sent.constFirst().size(), 3);
}

TEST_P(NotificationsViewsTest, EditModeDeletesDownToTheEmptyCard)
{
    repository.schedule = {{"08:15", true}};
    ASSERT_TRUE(open(QStringLiteral("/notifications_page")));
    ASSERT_TRUE(click("editReminders"));
    ASSERT_TRUE(settled([&] { return find("deleteReminder") != nullptr; }));
    EXPECT_EQ(textOf("remindersButton"), "Сохранить");
    shoot("notifications", "edit");
    ASSERT_TRUE(click("deleteReminder"));
    ASSERT_TRUE(settled([&] { return find("noReminders") != nullptr; }));
    EXPECT_EQ(textOf("remindersHeading"), "Добавить напоминание");
    EXPECT_EQ(textOf("remindersButton"), "+ Добавить уведомление");
    shoot("notifications", "empty");
}

TEST_P(NotificationsViewsTest, AFailedSaveIsToldAfterThePageLeaves)
{
    repository.schedule = {{"08:15", true}};
    ASSERT_TRUE(open(QStringLiteral("/notifications_page")));
    ASSERT_TRUE(settled([&] { return find("reminderSwitch") != nullptr; }));
    ASSERT_TRUE(click("reminderSwitch"));
    ASSERT_TRUE(settled([&] { return !cubit->reminders().at(0).toMap().value("enabled").toBool(); }));
    network.online = false;
    ASSERT_TRUE(click("backButton"));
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

INSTANTIATE_TEST_SUITE_P(Layouts, NotificationsViewsTest, ::testing::ValuesIn(kPageLayouts), testing_support::byName);

} // namespace
} // namespace tavrimo::testing
