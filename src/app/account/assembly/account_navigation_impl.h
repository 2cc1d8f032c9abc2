#pragma once

#include "account/screens/account_navigation.h"

namespace tavrimo {

class AppRouter;

// The account screens' ways over the app router.
class AccountNavigationImpl final : public AccountNavigation {
public:
    // `documentsSite`: where the terms of use and the privacy policy are published.
    AccountNavigationImpl(AppRouter &router, QString documentsSite);

    void openLogin() override;
    void openVerifyEmail(const QString &email, const QString &password) override;
    void openPasswordRecovery(const QString &email) override;
    void openNewPassword(const QString &email, const QString &token) override;
    void openDropLoggedDevices(const QString &email, const QString &password) override;
    void openTermsOfUse() override;
    void openPrivacyPolicy() override;
    QCoro::Task<bool> confirmDevicesReset(int maximumCount) override;
    QCoro::Task<bool> confirmAccountRemoval() override;
    void finishLogin() override;
    void returnToLogin() override;
    void loginAfterRegistration(const QString &email) override;
    void leaveAfterAccountRemoval() override;

private:
    AppRouter &m_router;
    QString m_documentsSite;
};

} // namespace tavrimo
