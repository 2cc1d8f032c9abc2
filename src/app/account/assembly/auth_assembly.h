#pragma once

#include "account/assembly/account_navigation_impl.h"
#include "components/navigation/route.h"

#include <QCoroTask>
#include <functional>
#include <memory>

namespace tavrimo {

class AuthRepository;
class AppRouter;
class LogoutInteractor;
class PageFactoryRegistry;
class TimerSource;

// The account screens: sign-in, registration with its e-mail check, password recovery, the
// devices reset and the profile's account page, each made with its state holder.
class AuthAssembly {
public:
    struct Dependencies {
        AuthRepository &account;
        AppRouter &router;
        // Runs the resend countdowns.
        TimerSource &timers;
        // Where the terms of use and the privacy policy are published.
        QString documentsSite;
        // Ends the login after the account's removal.
        std::function<QCoro::Task<>()> logoutWithoutSync;
    };

    explicit AuthAssembly(Dependencies dependencies);
    AuthAssembly(const AuthAssembly &) = delete;
    AuthAssembly &operator=(const AuthAssembly &) = delete;

    // The pages of the account's route table.
    void registerRoutes(PageFactoryRegistry &pages);

    // `registeredEmail`: an account just created whose login did not work; empty for a blank form.
    Page createLoginPage(const QString &registeredEmail, Route &route);
    Page createRegistrationPage(Route &route);
    Page createVerifyEmailPage(const QString &email, const QString &password, Route &route);
    Page createRestorePasswordConfirmEmailPage(const QString &email, Route &route);
    Page createForgotPasswordUpdatePassPage(const QString &token, const QString &email, Route &route);
    Page createDropLoggedDevicesPage(const QString &email, const QString &password, Route &route);
    Page createEditProfilePage(Route &route);
    Page createMaximumDevicesDialog(int maximumCount);
    Page createConfirmRemovalDialog();

private:
    Dependencies m_dependencies;
    AccountNavigationImpl m_navigation;
};

// The sync's logout without a last sync: the account it would send to is gone.
std::function<QCoro::Task<>()> logoutWithoutSync(std::function<std::unique_ptr<LogoutInteractor>()> createLogout);

} // namespace tavrimo
