/*
 * Drives the account pages in a real window with mouse and key events and checks texts, focus, the
 * page stack and the requests that reach the fake server. The fixture joins the application's
 * routes and router to a real account repository, and replaces the home page with a plain one. A
 * typical test opens a route, acts on items found by object name, waits until the routes have
 * settled, and then compares. Opening a route also yields a shared result, which is filled when
 * that route closes. The countdown moves only when a test advances the virtual timers, and the
 * tests run once for each layout at the end.
 */
#include "account/assembly/auth_assembly.h"
#include "account/data/auth_repository_impl.h"
#include "app/routing/app_router.h"
#include "app/routing/page_factory_registry.h"
#include "app/routing/route_generator.h"
#include "app/startup/app_route_tables.h"
#include "common/async/run_detached.h"
#include "components/kit/tinted_icon_provider.h"
#include "components/theme/app_colors.h"
#include "components/theme/app_theme.h"
#include "components/theme/bundled_fonts.h"
#include "components/theme/theme_accessor.h"
#include "engine/lifecycle.h"
#include "server_api_fixture.h"
#include "support/await.h"
#include "support/case_name.h"
#include "support/fake_crash_reporter.h"
#include "support/in_memory_key_value_box.h"
#include "support/navigator_view.h"
#include "support/screenshot.h"
#include "support/settle.h"
#include "support/view_probes.h"
#include "support/virtual_timer_source.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <gtest/gtest.h>

// The registration function of the QML module. It is declared at global scope because a
// declaration inside the namespace below would name a different function.
void qml_register_types_Tavrimo_Kit();

namespace tavrimo::testing::account_views {
namespace {

using namespace testing_support;
using namespace std::chrono_literals;

// One window size and theme to run the tests in. The name becomes part of the screenshot names.
struct Layout {
    const char *name;
    QSize size;
    bool dark;
};

// Longer than the column of the code page, so it has to break inside the word there.
const QString kLongEmail = QStringLiteral("konstantin.konstantinopolsky.zaveduyushchiy@gorbolnitsa.ru");

// The route and the result pointer are taken by value, so both live in the coroutine until the
// route closes, even if the test has dropped its own pointer. The optional tells a route that is
// still open from one that closed with an empty value.
QCoro::Task<> keepResult(QCoro::Task<QVariant> route, std::shared_ptr<std::optional<QVariant>> result)
{
    *result = co_await std::move(route);
}

// The account screens as the application shows them: the real route table, router and navigator,
// the real account repository over the fake API server (which "mails" its codes to the test), and
// the resend countdown in virtual time. Everything is done with the mouse and the keyboard.
class AccountViewsTest : public ServerApiFixture, public ::testing::WithParamInterface<Layout> {
protected:
    static void SetUpTestSuite()
    {
        // The graphics API has to be chosen before the first window exists. The software renderer
        // lets the screenshots work without a GPU, and like the types and fonts below it is set
        // once for the process.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        qml_register_types_Tavrimo_Kit();
        loadBundledFonts();
    }

    AccountViewsTest()
    {
        // The pages are registered before the router opens its first route, and the theme is set
        // before the view is created, so nothing is drawn in a default theme first.
        screens.registerRoutes(pages);
        pages.registerPage(RouteGenerator::startRoute, [](const QVariant &, Route &) {
            return Page{QUrl(QStringLiteral("qrc:/Tavrimo/Kit/navigation/ErrorPage.qml")), {}};
        });
        engine.addImportPath(QStringLiteral("qrc:/"));
        // The engine takes ownership of the provider, so nothing here deletes it.
        engine.addImageProvider(QLatin1String(TintedIconProvider::providerId), new TintedIconProvider);
        auto *accessor = engine.singletonInstance<ThemeAccessor *>(qmlTypeId("Tavrimo.Kit", 1, 0, "ThemeAccessor"));
        // The second argument is true in all the layouts, since their widths are 800 and 1440.
        accessor->setTheme(AppThemeBuilder::build(GetParam().dark, GetParam().size.width() >= 800));
        view = showNavigatorView(engine, router, window, GetParam().size);
        router.openInitialRoute();
        // Keyboard focus needs an active window; without it the typed keys and the focus checks
        // would have no field to work on.
        window.requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The item tree goes first, while the window, engine and router it uses still exist.
    ~AccountViewsTest() override { view.reset(); }

    // Opens a route as the profile does and keeps what it resolves with.
    std::shared_ptr<std::optional<QVariant>> open(const QString &name, QVariant argument = {})
    {
        auto result = std::make_shared<std::optional<QVariant>>();
        // The push completes only when the route closes, so it runs detached; waiting for it here
        // would block the test before it could act on the page.
        runDetached(keepResult(router.push(name, std::move(argument)), result), QStringLiteral("test route"));
        EXPECT_TRUE(settled([&] { return top() == name; })) << name.toStdString();
        return result;
    }

    template <typename Ready>
    [[nodiscard]] bool settled(Ready ready)
    {
        // Reports whether the condition was met, so callers have to assert the result before
        // relying on the page.
        return settleRoutes(window, *router.navigator(), ready);
    }
    [[nodiscard]] bool settled()
    {
        return settled([] { return true; });
    }

    // Returns an empty name for an empty stack, so a comparison with a route name simply fails.
    QString top()
    {
        const auto stack = router.navigator()->stack();
        return stack.empty() ? QString() : stack.back()->name();
    }
    QStringList stackNames()
    {
        // Listed from the bottom up: a lone "/" means that all the account pages have closed.
        QStringList names;
        for (const Route *route : router.navigator()->stack())
            names << route->name();
        return names;
    }

    // The item of that name on the page on top (the pages below stay alive).
    QQuickItem *find(const QString &name)
    {
        // Returns null when nothing shown has the name, which the tests use to check absence, as
        // with "loadingLayer" and "resend". A hidden item is skipped together with its children.
        QQuickItem *found = nullptr;
        // Later pages come later in the item tree: the last shown match is the top page's.
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (!item || !item->isVisible())
                return;
            if (item->objectName() == name)
                found = item;
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(view.get());
        return found;
    }
    // The named item is the whole input; the part that takes text is its descendant called
    // "field".
    QQuickItem *field(const QString &name) { return anyItem(find(name), QStringLiteral("field")); }
    // The hint line and the error share one item, so this returns whichever is shown: "Минимум 5
    // символов" before a judgement, the error after it. Without such an item the text is empty.
    QString errorUnder(const QString &name)
    {
        QQuickItem *hint = anyItem(find(name), QStringLiteral("hint"));
        return hint ? hint->property("text").toString() : QString();
    }

    void click(const QString &name)
    {
        // Waits first, because an item on a page still in motion would have left the computed
        // point by the time of the click. A failed assertion returns from this helper only, not
        // from the calling test.
        ASSERT_TRUE(settled());
        ASSERT_TRUE(clickCentre(window, find(name))) << name.toStdString();
    }
    // Adds to what the field already holds and does not clear it: "1234" followed by "5678" gives
    // "12345678". Tests that need a fresh value empty the field themselves.
    void type(const QString &fieldName, const QString &text)
    {
        ASSERT_TRUE(clickCentre(window, field(fieldName))) << fieldName.toStdString();
        typeText(text);
    }
    // Types into the focused field, one character at a time.
    void typeText(const QString &text)
    {
        for (const QChar character : text) {
            for (const QEvent::Type kind : {QEvent::KeyPress, QEvent::KeyRelease}) {
                // The event carries the character as text and no key code, so characters without a
                // matching key can be typed too. It is delivered synchronously through the window
                // to the focused item.
                QKeyEvent event(kind, 0, Qt::NoModifier, QString(character));
                QCoreApplication::sendEvent(&window, &event);
            }
        }
    }
    void press(Qt::Key key) { QTest::keyClick(&window, key); }

    bool enabled(const QString &name)
    {
        // An item that is not shown counts as disabled. An item inside a disabled parent does so
        // as well, because isEnabled reports the effective state.
        QQuickItem *item = find(name);
        return item && item->isEnabled();
    }
    // Asks the server for the latest code at the time of the call, so it must be read again after
    // a resend.
    QString mailedCode(const QString &email) { return backend.accounts().lastCode(email); }
    bool loggedInAs(const QString &email)
    {
        // Looks at the repository and not at the page. The user is dereferenced only after the
        // login check.
        const AccountState state = auth.currentAuthState();
        return state.isLoggedIn() && state.user->email == email;
    }

    void shoot(const QString &name)
    {
        EXPECT_TRUE(settled()) << name.toStdString();
        // The layout is part of the name, for example account_registration_800x600_light, so the
        // runs do not overwrite each other.
        saveScreenshot(window.grabWindow(), QStringLiteral("account_%1_%2").arg(name, GetParam().name));
    }

    // The members below are built from the ones above them, so their order matters: the store
    // before the repository, the routes before the router, and the view last.
    InMemoryKeyValueBox userBox{QStringLiteral("user")};
    CachedUserStore users{userBox};
    AuthRepositoryImpl auth{*api, tokens, users};
    VirtualTimerSource timers;
    PageFactoryRegistry pages;
    RouteGenerator routes{pages, appRouteTables()};
    FakeCrashReporter crashReporter;
    engine::Lifecycle lifecycle;
    AppRouter router{routes, pages, crashReporter, lifecycle};
    // There is no progress sync in this fixture, so the logout callback goes straight to the
    // repository.
    AuthAssembly screens{{.account = auth,
                          .router = router,
                          .timers = timers,
                          .documentsSite = QStringLiteral("https://example.org"),
                          .logoutWithoutSync = [this] { return auth.logout(); }}};
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> view;
};

TEST_P(AccountViewsTest, RegistrationVerifiesTheMailedCodeLogsInAndResolvesTrue)
{
    const QString email = QStringLiteral("new.doctor@example.ru");
    const auto result = open(QStringLiteral("/registration"));
    type("email", QStringLiteral("new doctor,") + QStringLiteral("@example.ru")); // spaces and commas drop
    EXPECT_EQ(field("email")->property("text").toString(), QStringLiteral("newdoctor@example.ru"));
    // Cleared through the property, because type() would add the real address to the one already
    // there.
    field("email")->setProperty("text", QString());
    type("email", email);
    type("password", QStringLiteral("1234"));
    // Tab takes the keyboard away, and only leaving the field makes the page judge the four
    // characters.
    press(Qt::Key_Tab);
    EXPECT_EQ(errorUnder("password"), "Пароль должен быть не менее 5 символов");
    EXPECT_FALSE(enabled("register"));
    type("password", QStringLiteral("5678"));
    EXPECT_EQ(field("password")->property("text").toString(), "12345678");
    EXPECT_EQ(errorUnder("password"), "Минимум 5 символов"); // the error judged the four characters
    EXPECT_TRUE(enabled("register"));
    shoot("registration");
    click("register");
    ASSERT_TRUE(settled([&] { return top() == "/verifyEmail"; }));

    // A wrong code, then the right one from the "mail".
    type("code", QStringLiteral("000001"));
    click("send");
    ASSERT_TRUE(settled([&] { return errorUnder("code") == "Код введен неверно"; }));
    // The rejected code cannot be sent again until it is edited.
    EXPECT_FALSE(enabled("send"));
    shoot("verify_error");
    ASSERT_TRUE(clickCentre(window, field("code")));
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    typeText(mailedCode(email));
    press(Qt::Key_Return);
    // The result belongs to the registration route, although the last action was on the
    // verification page: finishing there closes the whole flow. Below, the first star opens the
    // shared pointer and the second the optional.
    ASSERT_TRUE(settled([&] { return result->has_value(); }));
    EXPECT_EQ(**result, QVariant(true));
    EXPECT_TRUE(loggedInAs(email));
    EXPECT_EQ(stackNames(), QStringList{"/"});
}

// The account is created, but the login after it fails: the flow still closes with true, and the login page
// opens with the new e-mail and says what happened, so the user only types the password.
TEST_P(AccountViewsTest, AVerifiedAccountWhoseLoginFailsOpensTheLoginWithItsEmailAndSaysSo)
{
    const QString email = QStringLiteral("new.doctor@example.ru");
    const auto result = open(QStringLiteral("/registration"));
    type("email", email);
    type("password", QStringLiteral("12345678"));
    click("register");
    ASSERT_TRUE(settled([&] { return top() == "/verifyEmail"; }));
    // Set only after the verification page is open, so that the registration and the code succeed
    // and nothing but the login that follows them fails.
    server.setFault("/login", ServerFault{ServerFault::Kind::DropConnection});
    type("code", mailedCode(email));
    click("send");

    // Both conditions are needed: the registration has resolved, and a new login page has taken
    // its place.
    ASSERT_TRUE(settled([&] { return result->has_value() && top() == "/login"; }));
    EXPECT_EQ(**result, QVariant(true));
    EXPECT_FALSE(auth.currentAuthState().isLoggedIn());
    EXPECT_EQ(field("email")->property("text").toString(), email);
    ASSERT_TRUE(find("notice"));
    EXPECT_EQ(find("notice")->property("text").toString(),
              "Аккаунт создан, но войти в него не удалось. Введите пароль и нажмите «Войти».");
    // An empty report means that no part of the notice is cut off at this size.
    EXPECT_EQ(cutTexts(find("notice")), QString());
    shoot("login_after_registration");

    server.clearFaults();
    type("password", QStringLiteral("12345678"));
    click("login");
    // This login page was opened after the registration had already resolved, so the check is on
    // the account and the stack, not on the result.
    ASSERT_TRUE(settled([&] { return loggedInAs(email); }));
    EXPECT_EQ(stackNames(), QStringList{"/"});
}

TEST_P(AccountViewsTest, ALoginOpenedFromTheRegistrationClosesBothWithTrue)
{
    const auto result = open(QStringLiteral("/registration"));
    // A double click on the centred link opens the login once.
    ASSERT_TRUE(settled());
    // The second click arrives while the first is already opening the page; it must neither push
    // another login nor land on the new page.
    ASSERT_TRUE(testing_support::doubleClickCentre(window, find("signIn")));
    ASSERT_TRUE(settled([&] { return top() == "/login"; }));
    EXPECT_EQ(stackNames().count("/login"), 1);
    type("email", QString::fromLatin1(kEmail));
    type("password", QString::fromLatin1(kPassword));
    click("login");
    // One login completes two routes: the page itself and the registration beneath it, whose
    // result is the one observed here.
    ASSERT_TRUE(settled([&] { return result->has_value(); }));
    EXPECT_EQ(**result, QVariant(true));
    EXPECT_EQ(stackNames(), QStringList{"/"});
    EXPECT_TRUE(loggedInAs(QString::fromLatin1(kEmail)));
}

TEST_P(AccountViewsTest, TheDeviceLimitIsLiftedByTheMailedCodeAndTheLoginCompletes)
{
    // The fake server answers a login to this address with the device limit.
    const QString email = QStringLiteral("limit@example.ru");
    open(QStringLiteral("/login"));
    type("email", email);
    press(Qt::Key_Tab);
    typeText(QString::fromLatin1(kPassword));
    press(Qt::Key_Return);
    ASSERT_TRUE(settled([&] { return top() == "/maximumLoggedDevicesReachedDialog"; }));
    EXPECT_FALSE(find("loadingLayer")) << "every login result ends the loading";
    shoot("device_limit");
    click("reset");
    ASSERT_TRUE(settled([&] { return top() == "/dropLoggedDevices"; }));
    // The test has not advanced the timers, so 00:59 is the first value this page shows. After a
    // resend the countdown shows 01:00, as the password recovery test checks.
    EXPECT_EQ(find("resendWait")->property("text").toString(), "Выслать повторно через 00:59");
    shoot("drop_devices");
    type("code", mailedCode(email));
    click("send");
    // Only the code was typed on the last page. The login finishes with the e-mail and password
    // entered at the start, and the login page closes as well.
    ASSERT_TRUE(settled([&] { return stackNames() == QStringList{"/"}; }));
    EXPECT_TRUE(loggedInAs(email));
}

TEST_P(AccountViewsTest, ForgottenPasswordIsReplacedThroughTheMailedCode)
{
    const QString email = QString::fromLatin1(kEmail);
    open(QStringLiteral("/login"));
    // With no address the page refuses by itself, before any code is requested.
    click("forgotPassword");
    EXPECT_EQ(errorUnder("email"), "Введите email");
    type("email", email);
    click("forgotPassword");
    ASSERT_TRUE(settled([&] { return top() == "/restorePassword/confirmEmail"; }));
    EXPECT_FALSE(find("resend"));
    // The link is absent while the countdown runs; sixty virtual seconds bring it out without a
    // real wait.
    timers.advance(60s);
    ASSERT_TRUE(settled([&] { return find("resend"); }));
    const QString firstCode = mailedCode(email);
    click("resend");
    ASSERT_TRUE(settled([&] { return find("resendWait"); }));
    EXPECT_EQ(find("resendWait")->property("text").toString(), "Выслать повторно через 01:00");
    // A resend issues a new code, so the one read earlier must not be used below.
    EXPECT_NE(mailedCode(email), firstCode);
    shoot("recovery_code");

    type("code", mailedCode(email));
    click("send");
    ASSERT_TRUE(settled([&] { return top() == "/restorePassword/updatePass"; }));
    // The new password page took the place of the code page, so going back from it leads to the
    // login and not to a used code.
    EXPECT_EQ(stackNames(), (QStringList{"/", "/login", "/restorePassword/updatePass"}));
    type("password", QStringLiteral("1234"));
    EXPECT_FALSE(enabled("confirm"));
    // Typed straight into the field that still has the keyboard: "1234" and "5-new" make
    // "12345-new". The first four characters alone were too short for the button.
    typeText(QStringLiteral("5-new"));
    shoot("new_password");
    press(Qt::Key_Return);
    ASSERT_TRUE(settled([&] { return stackNames() == QStringList{"/"}; }));
    EXPECT_TRUE(loggedInAs(email));
    // A direct login against the server shows that the password was stored there, which the
    // logged-in state alone would not prove.
    EXPECT_TRUE(std::holds_alternative<LoginResultSuccess>(
        await(auth.login(email, QStringLiteral("12345-new"))))); // the new password is the one stored
}

TEST_P(AccountViewsTest, LoginErrorsShowUnderTheirFieldsAndNetworkFailuresSaySo)
{
    open(QStringLiteral("/login"));
    type("email", QStringLiteral("nobody@example.ru"));
    type("password", QString::fromLatin1(kPassword));
    click("login");
    // The text under the e-mail normally starts with this word, so the wait ends as soon as an
    // answer has replaced it.
    ASSERT_TRUE(settled([&] { return !errorUnder("email").startsWith("Почтовый"); }));
    EXPECT_EQ(errorUnder("email"), "Данный почтовый адрес не найден в базе");
    EXPECT_FALSE(enabled("login"));
    shoot("login_error");

    // The old message about the unknown address is still under the field when the second request
    // fails. It has to give way, or a lost connection would look like a judgement of the address.
    server.setFault("/restorePassword", ServerFault{ServerFault::Kind::DropConnection});
    click("forgotPassword");
    ASSERT_TRUE(settled([&] { return !find("loadingLayer"); }));
    EXPECT_NE(errorUnder("email"), "Данный почтовый адрес не найден в базе");
}

// A press on a link takes the keyboard from the field being typed in, and the field is judged then: an error
// goes or comes under it while the button is still down. Nothing below may move, or the release misses the link.
TEST_P(AccountViewsTest, ALinkPressedWhileAFieldIsJudgedTakesTheClick)
{
    // In the first row Enter draws the server's error, and the press on the link then removes it.
    // In the second "1234" has no error yet, and the press brings one. In the third the error
    // replaces a hint that was already there.
    const struct {
        const char *what;
        QString page;
        QString password;
        // Enter sends the form first, the keyboard staying in the field.
        bool sent;
        // Under the password field when the link is pressed.
        QString shown;
        QString link;
        QString opens;
    } cases[] = {
        {"login: the server's error goes", "/login", "wrong-password", true, "Неверный пароль", "forgotPassword",
         "/restorePassword/confirmEmail"},
        {"login: a short password's error comes", "/login", "1234", false, "", "forgotPassword",
         "/restorePassword/confirmEmail"},
        {"registration: a short password's error takes the hint's place", "/registration", "1234", false,
         "Минимум 5 символов", "signIn", "/login"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The previous row leaves its pages open, and a lookup by name should not have to choose
        // between two forms.
        router.popToRoot();
        open(c.page);
        type("email", QString::fromLatin1(kEmail));
        type("password", c.password);
        if (c.sent)
            press(Qt::Key_Return);
        // The starting state is confirmed before the press: no request is running and the password
        // shows exactly the text that is about to change.
        ASSERT_TRUE(settled([&] { return !find("loadingLayer") && errorUnder("password") == c.shown; }))
            << errorUnder("password").toStdString();
        // If the keyboard were elsewhere, pressing the link would not make the password field
        // judge itself, and the row would prove nothing.
        ASSERT_TRUE(focusIsIn(window, find("password")));
        // Earlier rows have already asked for recovery codes, so only the increase is compared.
        const qsizetype recoveries = requestsTo("/restorePassword/start").size();

        // The button stays down between press and release, giving the page time to rearrange
        // itself under the pointer.
        ASSERT_TRUE(heldClickCentre(window, find(c.link)));

        ASSERT_TRUE(settled([&] { return top() == c.opens; })) << top().toStdString();
        if (c.link == "forgotPassword")
            EXPECT_EQ(requestsTo("/restorePassword/start").size(), recoveries + 1);
    }
}

// The server failing a login in each way a user may meet: the wait ends, the page says so, and the same
// form goes again as it stands, by the button or by Enter; a slow answer keeps the form blocked until it
// comes.
TEST_P(AccountViewsTest, ALoginTheServerFailedGoesAgainAsItStands)
{
    struct Case {
        const char *name;
        ServerFault fault;
        bool byEnter;
    };
    // The two ways of sending alternate, so the button and Enter each meet two of the faults.
    const Case cases[] = {
        {"a server error page", {ServerFault::Kind::ServerErrorPage}, false},
        {"a dropped connection", {ServerFault::Kind::DropConnection}, true},
        {"an unreadable reply", {ServerFault::Kind::Garbage}, false},
        {"a reply cut short", {ServerFault::Kind::Truncated}, true},
    };
    const auto logins = [&] { return requestsTo("/login").size(); };
    // Repeats the login without touching the text. Clicking the password field only gives it the
    // keyboard, so that Enter submits from there.
    const auto send = [&](bool byEnter) {
        if (byEnter) {
            ASSERT_TRUE(clickCentre(window, field("password")));
            press(Qt::Key_Return);
        } else {
            click("login");
        }
    };
    open(QStringLiteral("/login"));
    // Filled in once, before the loop: if a failed attempt cleared or blocked the form, the next
    // one would not go out.
    type("email", QString::fromLatin1(kEmail));
    type("password", QString::fromLatin1(kPassword));
    for (const Case &c : cases) {
        server.setFault("/login", c.fault);
        const qsizetype before = logins();
        send(c.byEnter);
        // Waiting for the loading layer to vanish is not enough, since it is also absent before
        // the request starts. The grown request count shows that this attempt was really made.
        ASSERT_TRUE(settled([&] { return logins() > before && !find("loadingLayer"); })) << c.name;
        EXPECT_EQ(errorUnder("email"), "Ошибка, попробуйте позже.") << c.name;
        EXPECT_TRUE(enabled("login")) << c.name;
        EXPECT_EQ(top(), "/login") << c.name;
    }
    shoot("login_failed");

    // Three seconds of delay leave time to see the loading layer and the blocked button. The
    // answer itself is good, so the same form finally logs in.
    server.setFault("/login", ServerFault::slow(3000ms));
    send(true);
    ASSERT_TRUE(settled([&] { return find("loadingLayer") != nullptr; }));
    EXPECT_FALSE(enabled("login")) << "one login at a time";
    ASSERT_TRUE(settled([&] { return loggedInAs(QString::fromLatin1(kEmail)); }));
    EXPECT_EQ(stackNames(), QStringList{"/"});
}

TEST_P(AccountViewsTest, ThePasswordIsHiddenUntilAskedAndTheKeyboardReachesEverything)
{
    open(QStringLiteral("/login"));
    EXPECT_TRUE(focusIsIn(window, find("email"))) << "the e-mail field starts with the keyboard";
    typeText(QString::fromLatin1(kEmail));
    // Enter in the e-mail field moves on to the password and does not send the form.
    press(Qt::Key_Return);
    EXPECT_TRUE(focusIsIn(window, find("password")));
    typeText(QStringLiteral("hidden"));
    // One asterisk stands for each of the six characters, while the text itself is unchanged, as
    // the reveal shows.
    EXPECT_EQ(field("password")->property("displayText").toString(), "******");
    ASSERT_TRUE(clickCentre(window, find("reveal")));
    EXPECT_EQ(field("password")->property("displayText").toString(), "hidden");
    // Starting from the reveal button, Tab has to reach the recovery link and then come round to
    // the first field, so no item may trap the keyboard.
    for (const char *stop : {"forgotPassword", "email"})
        EXPECT_TRUE(tabTo(window, find(stop))) << stop;
    press(Qt::Key_Escape);
    EXPECT_TRUE(settled([&] { return stackNames() == QStringList{"/"}; }));
}

// A field reached by Tab or Shift+Tab selects what it holds: typing replaces it, passing through keeps it.
TEST_P(AccountViewsTest, AFieldReachedByKeysSelectsWhatItHolds)
{
    // The e-mail field has the keyboard from the start, so the text is typed without a click.
    open(QStringLiteral("/login"));
    typeText(QString::fromLatin1(kEmail));
    press(Qt::Key_Tab);
    ASSERT_TRUE(focusIsIn(window, find("password")));
    typeText(QStringLiteral("hidden"));
    press(Qt::Key_Backtab);
    ASSERT_TRUE(focusIsIn(window, find("email")));
    EXPECT_EQ(field("email")->property("selectedText").toString(), QString::fromLatin1(kEmail));
    shoot("login_email_selected");
    // Passes through the password and back. Its content gets selected on the way and must still be
    // intact afterwards.
    press(Qt::Key_Tab);
    press(Qt::Key_Backtab);
    EXPECT_EQ(field("password")->property("text").toString(), "hidden");
    // The address is selected again after the return, so the new text replaces it; without the
    // selection the two would be joined.
    typeText(QStringLiteral("other@example.ru"));
    EXPECT_EQ(field("email")->property("text").toString(), "other@example.ru");
}

// A field's outline, label and selection take the palette's first colour, not the orange of stars and switches.
TEST_P(AccountViewsTest, AFieldInUseIsMarkedInTheMainColour)
{
    const QColor main = GetParam().dark ? AppColors::dark().primary : AppColors::light().primary;
    open(QStringLiteral("/login"));
    typeText(QString::fromLatin1(kEmail));
    ASSERT_TRUE(settled());
    // The outline is drawn by the item in the text field's background property.
    const auto outline = [&](const char *name) { return field(name)->property("background").value<QQuickItem *>(); };
    EXPECT_TRUE(drawsColour(window, anyItem(find("email"), QStringLiteral("fieldLabel")), main)) << "focused label";
    EXPECT_TRUE(drawsColour(window, outline("email"), main)) << "focused outline";
    // Enter moves the keyboard to the password, leaving the e-mail field filled but no longer
    // focused; its outline keeps the colour.
    press(Qt::Key_Return);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(drawsColour(window, outline("email"), main)) << "outline of a filled field";
    // Compared by name, that is by the hexadecimal RGB value, so a difference in how the colours
    // are stored does not matter.
    EXPECT_EQ(field("email")->property("selectionColor").value<QColor>().name(), main.name()) << "selection";
}

TEST_P(AccountViewsTest, AccountRemovalAsksFirstAndAFailedOneKeepsTheLogin)
{
    const QString email = QString::fromLatin1(kEmail);
    // Logged in directly through the repository, because the profile page needs an account and the
    // login form is not the subject here.
    ASSERT_TRUE(std::holds_alternative<LoginResultSuccess>(await(auth.login(email, QString::fromLatin1(kPassword)))));
    open(QStringLiteral("/editProfile"));
    EXPECT_EQ(anyItem(find("loginRow"), "value")->property("text").toString(), email);
    EXPECT_FALSE(enabled("changePassword"));
    shoot("edit_profile");

    click("removeAccount");
    ASSERT_TRUE(settled([&] { return top() == "/confirmProfileRemoving"; }));
    shoot("remove_dialog");
    click("cancel");
    ASSERT_TRUE(settled([&] { return top() == "/editProfile"; }));
    // Cancelling only closes the dialog. The request count at the end confirms that nothing was
    // sent for it.
    EXPECT_TRUE(loggedInAs(email));

    server.setFault("/deleteUser", ServerFault{ServerFault::Kind::ServerErrorPage});
    click("removeAccount");
    ASSERT_TRUE(settled([&] { return top() == "/confirmProfileRemoving"; }));
    click("remove");
    ASSERT_TRUE(settled([&] { return find("removalError"); }));
    // The connection was fine: the server's failure is told as such.
    EXPECT_EQ(find("removalError")->property("text").toString(),
              QStringLiteral("Не удалось удалить аккаунт: ошибка на сервере. Попробуйте позже."));
    shoot("removal_failed");
    EXPECT_TRUE(loggedInAs(email));
    EXPECT_EQ(top(), "/editProfile");

    // Replaces the error page with a reply that has no delay, so the second attempt succeeds.
    server.setFault("/deleteUser", ServerFault::slow(0ms));
    click("removeAccount");
    ASSERT_TRUE(settled([&] { return top() == "/confirmProfileRemoving"; }));
    click("remove");
    ASSERT_TRUE(settled([&] { return stackNames() == QStringList{"/"}; }));
    EXPECT_FALSE(auth.isLoggedIn());
    // One request failed and one succeeded; the cancelled dialog adds none.
    EXPECT_TRUE(requestsTo("/deleteUser").size() == 2);
}

// The code field shows what the person typed, an emptied field included: a second of the countdown changes only
// the countdown, and "Отправить" never sends a code the field no longer shows.
TEST_P(AccountViewsTest, TheCodeFieldKeepsWhatWasTypedWhileTheCountdownRuns)
{
    const QString email = QString::fromLatin1(kEmail);
    // The verification and device pages receive the password too, because they log in once the
    // code is accepted. The recovery page gets the address alone.
    const QVariantMap credentials{{QStringLiteral("email"), email}, {QStringLiteral("password"), kPassword}};
    const std::pair<QString, QVariant> screens[] = {{QStringLiteral("/verifyEmail"), credentials},
                                                    {QStringLiteral("/restorePassword/confirmEmail"), email},
                                                    {QStringLiteral("/dropLoggedDevices"), credentials}};
    const auto backspace = [&] { press(Qt::Key_Backspace); };
    const auto selectAll = [&] { QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier); };
    // An edit, the text the field must show after it, and whether the code may be sent. Only a
    // full six digits allow that.
    struct Step {
        const char *edit;
        std::function<void()> press;
        const char *shown;
        bool sendEnabled;
    };
    // Starting from "123456", six Backspaces empty the field one digit at a time. The next steps
    // cover typing after that, replacing the whole text, and deleting it in one go. An emptied
    // field is the telling case, since an old code restored by a countdown tick would show there.
    const QList<Step> steps{
        {"Backspace", backspace, "12345", false},
        {"Backspace", backspace, "1234", false},
        {"Backspace", backspace, "123", false},
        {"Backspace", backspace, "12", false},
        {"Backspace", backspace, "1", false},
        {"Backspace", backspace, "", false},
        {"0", [&] { typeText(QStringLiteral("0")); }, "0", false},
        {"Ctrl+A, 654321",
         [&] {
             selectAll();
             typeText(QStringLiteral("654321"));
         },
         "654321", true},
        {"Ctrl+A, Delete",
         [&] {
             selectAll();
             press(Qt::Key_Delete);
         },
         "", false},
    };
    for (const auto &[route, argument] : screens) {
        SCOPED_TRACE(route.toStdString());
        open(route, argument);
        type("code", QStringLiteral("123456"));
        ASSERT_TRUE(enabled("send"));
        for (const Step &step : steps) {
            step.press();
            // The first pass checks right after the edit, the second after one second of
            // countdown. Nine steps with two seconds each take 18 seconds, so the countdown is
            // still running at the end.
            for (int tick = 0; tick < 2; ++tick) {
                EXPECT_EQ(field("code")->property("text").toString(), QString::fromLatin1(step.shown))
                    << step.edit << ", tick " << tick;
                EXPECT_EQ(enabled("send"), step.sendEnabled) << step.edit << ", tick " << tick;
                timers.advance(1s);
                ASSERT_TRUE(settled());
            }
        }
        // The last step left the field empty. The click must not send any of the earlier codes;
        // the page stays where it is and asks for six digits.
        click("send");
        ASSERT_TRUE(settled());
        EXPECT_EQ(top(), route) << "nothing was sent";
        EXPECT_EQ(errorUnder("code"), "Код должен состоять из 6 цифр");
        // Returns to the root so that the next route opens on a clean stack.
        router.back();
        ASSERT_TRUE(settled([&] { return stackNames() == QStringList{"/"}; }));
    }
}

TEST_P(AccountViewsTest, AddressesStandOutAreNeverReadAsMarkupAndLongOnesAreNeverCut)
{
    // The address begins with a tag, which would turn into formatting if it were inserted
    // unescaped.
    const QString address = QStringLiteral("<b>") + kLongEmail;
    open(QStringLiteral("/restorePassword/confirmEmail"), address);
    shoot("long_address");
    QQuickItem *intro = find("codeIntro");
    ASSERT_TRUE(intro);
    // The address is set off in bold; what was typed shows as typed.
    EXPECT_TRUE(intro->property("text").toString().contains(QStringLiteral("<b>&lt;b&gt;") + kLongEmail + "</b>"));
    // The typed tag directly before the address would mean unescaped text. In the right form the
    // escaped one stands between the page's own bold tag and the address.
    EXPECT_FALSE(intro->property("text").toString().contains(address));
    EXPECT_EQ(find("title"), nullptr);
    // Only the address itself may break inside: it is longer than the column.
    const QString cut = cutTexts(view.get());
    // Exactly one finding is allowed in the whole view, and the next check requires it to be the
    // address. A second one would mean that some other text is cut or broken.
    EXPECT_EQ(cut.count(QStringLiteral("broken word")) + cut.count(QStringLiteral("cut: ")), 1) << cut.toStdString();
    EXPECT_TRUE(cut.contains(QStringLiteral("broken word \"<b>") + kLongEmail)) << cut.toStdString();
}

// Two window sizes, each in the light and the dark theme. A new entry needs a name of its own,
// because screenshots are told apart by it.
const Layout kLayouts[] = {
    {"800x600_light", {800, 600}, false},
    {"800x600_dark", {800, 600}, true},
    {"1440x900_light", {1440, 900}, false},
    {"1440x900_dark", {1440, 900}, true},
};

INSTANTIATE_TEST_SUITE_P(Layouts, AccountViewsTest, ::testing::ValuesIn(kLayouts), byName);

} // namespace
} // namespace tavrimo::testing::account_views
