#pragma once

#include <QCoroTask>
#include <QString>

namespace tavrimo {

// Where the account screens lead.
class AccountNavigation {
public:
    virtual ~AccountNavigation() = default;

    virtual void openLogin() = 0;
    virtual void openVerifyEmail(const QString &email, const QString &password) = 0;
    virtual void openPasswordRecovery(const QString &email) = 0;
    // Takes the place of the code step.
    virtual void openNewPassword(const QString &email, const QString &token) = 0;
    virtual void openDropLoggedDevices(const QString &email, const QString &password) = 0;
    virtual void openTermsOfUse() = 0;
    virtual void openPrivacyPolicy() = 0;

    // True when the user chose to reset the devices.
    virtual QCoro::Task<bool> confirmDevicesReset(int maximumCount) = 0;
    virtual QCoro::Task<bool> confirmAccountRemoval() = 0;

    // After a login: closes the registration with true when it is open, else the login.
    virtual void finishLogin() = 0;
    // After a code that worked but a login that did not: the login screen, to try again.
    virtual void returnToLogin() = 0;
    // After a verified registration whose login did not work: the registration closes with true and the
    // login opens with the new account's e-mail, saying what happened.
    virtual void loginAfterRegistration(const QString &email) = 0;
    virtual void leaveAfterAccountRemoval() = 0;
};

} // namespace tavrimo
