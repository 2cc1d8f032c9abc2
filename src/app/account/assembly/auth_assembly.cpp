/*
 * Builds the account's pages: each gets a QML view and, apart from the two dialogs, a cubit
 * holding its state. registerRoutes ties the route names to the create methods and unpacks the
 * argument of each route into plain values. The cubits share the account repository and the one
 * navigation object kept here, so this object must outlive the registered builders and the pages
 * they make. Separately, logoutWithoutSync wraps a logout factory into the callback that the
 * profile page's cubit receives.
 */
#include "account/assembly/auth_assembly.h"

#include "account/assembly/account_routes.h"
#include "account/screens/code_entry_screens.h"
#include "account/screens/edit_profile_cubit.h"
#include "account/screens/forgot_password_update_pass_cubit.h"
#include "account/screens/login_cubit.h"
#include "account/screens/registration_page_cubit.h"
#include "app/routing/app_router.h"
#include "app/routing/page_factory_registry.h"
#include "domain/progress_sync/logout_interactor.h"

namespace tavrimo {

namespace {

QUrl accountView(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Tavrimo/Account/screens/") + QLatin1StringView(file));
}

// Three flows share this one view and differ only in the cubit and these properties. The cubit is
// therefore passed as the common base, CodeEntryCubit.
Page codeEntryPage(CodeEntryCubit *cubit, const QString &title, const QString &heading, bool namesAddress)
{
    return Page{accountView("CodeEntryPage.qml"),
                {{QStringLiteral("cubit"), holderProperty(cubit)},
                 {QStringLiteral("title"), title},
                 {QStringLiteral("heading"), heading},
                 {QStringLiteral("namesAddress"), namesAddress}}};
}

// Taking the interactor by value puts it in the coroutine's frame, so it lives until the run has
// ended. Making the lambda below a coroutine instead would tie its captures to the lambda's own
// lifetime.
QCoro::Task<> runWithoutSync(std::unique_ptr<LogoutInteractor> logout)
{
    auto running = logout->run(true);
    co_await std::move(running);
}

} // namespace

// Each call of the returned function creates a new interactor, so no state carries over from one
// logout to the next.
std::function<QCoro::Task<>()> logoutWithoutSync(std::function<std::unique_ptr<LogoutInteractor>()> createLogout)
{
    return [createLogout = std::move(createLogout)] { return runWithoutSync(createLogout()); };
}

// m_navigation reads from m_dependencies because the parameter has already been moved from. This
// needs m_dependencies to stay declared before m_navigation.
AuthAssembly::AuthAssembly(Dependencies dependencies)
    : m_dependencies(std::move(dependencies)),
      m_navigation(m_dependencies.router, m_dependencies.documentsSite)
{
}

void AuthAssembly::registerRoutes(PageFactoryRegistry &pages)
{
    using namespace account_routes;
    // The table has checked the map arguments' texts by the time a page is built.
    const auto pair = [](const QVariant &arguments, const char *second) {
        // The dereference has no check of its own: a route that uses this helper needs a table row
        // that demands the same two keys, or the optional may be empty here.
        return *textPair(arguments, QStringLiteral("email"), QString::fromLatin1(second));
    };
    // A missing argument turns into an empty text, which createLoginPage takes as a blank form.
    pages.registerPage(login, [this](const QVariant &arguments, Route &route) {
        return createLoginPage(arguments.toString(), route);
    });
    pages.registerPage(registration, [this](const QVariant &, Route &route) { return createRegistrationPage(route); });
    // pair is captured by value because the builder runs after registerRoutes has returned and its
    // locals are gone.
    pages.registerPage(verifyEmail, [this, pair](const QVariant &arguments, Route &route) {
        const auto [address, password] = pair(arguments, "password");
        return createVerifyEmailPage(address, password, route);
    });
    pages.registerPage(restorePasswordCode, [this](const QVariant &arguments, Route &route) {
        return createRestorePasswordConfirmEmailPage(arguments.toString(), route);
    });
    pages.registerPage(restorePasswordNewPassword, [this, pair](const QVariant &arguments, Route &route) {
        const auto [address, token] = pair(arguments, "token");
        // The token goes first here, although the map pair and the cubit's constructor put the
        // address first. Both are QString, so the compiler would not notice a swap.
        return createForgotPasswordUpdatePassPage(token, address, route);
    });
    pages.registerPage(maximumDevicesDialog, [this](const QVariant &arguments, Route &) {
        // A missing or non-numeric argument gives 0, since the table does not check this route's
        // argument.
        return createMaximumDevicesDialog(arguments.toInt());
    });
    pages.registerPage(dropLoggedDevices, [this, pair](const QVariant &arguments, Route &route) {
        const auto [address, password] = pair(arguments, "password");
        return createDropLoggedDevicesPage(address, password, route);
    });
    pages.registerPage(editProfile, [this](const QVariant &, Route &route) { return createEditProfilePage(route); });
    pages.registerPage(confirmRemovalDialog,
                       [this](const QVariant &, Route &) { return createConfirmRemovalDialog(); });
}

Page AuthAssembly::createLoginPage(const QString &registeredEmail, Route &route)
{
    auto *cubit = new LoginCubit(m_dependencies.account, m_navigation, registeredEmail, &route);
    return Page{accountView("LoginPage.qml"), {{QStringLiteral("cubit"), holderProperty(cubit)}}};
}

Page AuthAssembly::createRegistrationPage(Route &route)
{
    auto *cubit = new RegistrationPageCubit(m_dependencies.account, m_navigation, &route);
    return Page{accountView("RegistrationPage.qml"), {{QStringLiteral("cubit"), holderProperty(cubit)}}};
}

// Unlike the other two code pages, this one hands no timer source to its cubit and sets
// namesAddress to false.
Page AuthAssembly::createVerifyEmailPage(const QString &email, const QString &password, Route &route)
{
    auto *cubit = new VerifyEmailCubit(email, password, m_dependencies.account, m_navigation, &route);
    return codeEntryPage(cubit, QStringLiteral("Регистрация"), QStringLiteral("Подтверждение почтового адреса"), false);
}

Page AuthAssembly::createRestorePasswordConfirmEmailPage(const QString &email, Route &route)
{
    auto *cubit =
        new ForgotPasswordConfirmEmailCubit(email, m_dependencies.account, m_navigation, m_dependencies.timers, &route);
    return codeEntryPage(cubit, QString(), QStringLiteral("Восстановление пароля"), true);
}

Page AuthAssembly::createForgotPasswordUpdatePassPage(const QString &token, const QString &email, Route &route)
{
    auto *cubit = new ForgotPasswordUpdatePassCubit(email, token, m_dependencies.account, m_navigation, &route);
    return Page{accountView("ForgotPasswordUpdatePassPage.qml"), {{QStringLiteral("cubit"), holderProperty(cubit)}}};
}

// The password travels with the e-mail because the cubit needs both.
Page AuthAssembly::createDropLoggedDevicesPage(const QString &email, const QString &password, Route &route)
{
    auto *cubit = new DropLoggedDevicesCubit(email, password, m_dependencies.account, m_navigation,
                                             m_dependencies.timers, &route);
    return codeEntryPage(cubit, QString(), QStringLiteral("Сбросить предыдущие устройства и авторизоваться"), true);
}

Page AuthAssembly::createEditProfilePage(Route &route)
{
    // The cubit receives the logout callback rather than an interactor, so nothing is created
    // until the callback is called.
    auto *cubit = new EditProfileCubit(m_dependencies.account, m_navigation, m_dependencies.logoutWithoutSync, &route);
    return Page{accountView("EditProfilePage.qml"), {{QStringLiteral("cubit"), holderProperty(cubit)}}};
}

Page AuthAssembly::createMaximumDevicesDialog(int maximumCount)
{
    // A dialog has no cubit and gets the router itself. The explicit QObject pointer type lets QML
    // receive it as an object; confirmDevicesReset awaits the answer and reads it as a bool.
    return Page{accountView("MaximumLoggedDevicesReachedDialog.qml"),
                {{QStringLiteral("router"), QVariant::fromValue<QObject *>(&m_dependencies.router)},
                 {QStringLiteral("maximumCount"), maximumCount}}};
}

Page AuthAssembly::createConfirmRemovalDialog()
{
    return Page{accountView("ConfirmAccountRemovingDialog.qml"),
                {{QStringLiteral("router"), QVariant::fromValue<QObject *>(&m_dependencies.router)}}};
}

} // namespace tavrimo
