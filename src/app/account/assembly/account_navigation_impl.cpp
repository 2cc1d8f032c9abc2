/*
 * Turns the account screens' requests into router moves, pairing a name from account_routes with
 * an argument in the form that route accepts. Pages are pushed without waiting for a result, while
 * the two confirmations suspend until the pushed dialog answers. The legal texts bypass the router
 * and open as links.
 */
#include "account/assembly/account_navigation_impl.h"

#include "account/assembly/account_routes.h"
#include "app/routing/app_router.h"
#include "components/rich_text/rich_text_formatter.h"

namespace tavrimo {

AccountNavigationImpl::AccountNavigationImpl(AppRouter &router, QString documentsSite)
    : m_router(router),
      m_documentsSite(std::move(documentsSite))
{
}

void AccountNavigationImpl::openLogin()
{
    m_router.push(account_routes::login);
}

void AccountNavigationImpl::openVerifyEmail(const QString &email, const QString &password)
{
    m_router.push(account_routes::verifyEmail, account_routes::credentials(email, password));
}

void AccountNavigationImpl::openPasswordRecovery(const QString &email)
{
    m_router.push(account_routes::restorePasswordCode, email);
}

void AccountNavigationImpl::openNewPassword(const QString &email, const QString &token)
{
    // Replaces the current page instead of stacking on it. The keys must stay email and token,
    // because isPasswordReset looks for exactly these.
    m_router.replaceCurrent(account_routes::restorePasswordNewPassword,
                            QVariantMap{{QStringLiteral("email"), email}, {QStringLiteral("token"), token}});
}

void AccountNavigationImpl::openDropLoggedDevices(const QString &email, const QString &password)
{
    m_router.push(account_routes::dropLoggedDevices, account_routes::credentials(email, password));
}

void AccountNavigationImpl::openTermsOfUse()
{
    RichTextFormatter::openLink(m_documentsSite + QStringLiteral("/docs/terms_of_use.html"));
}

void AccountNavigationImpl::openPrivacyPolicy()
{
    RichTextFormatter::openLink(m_documentsSite + QStringLiteral("/docs/privacy_policy.html"));
}

QCoro::Task<bool> AccountNavigationImpl::confirmDevicesReset(int maximumCount)
{
    auto asking = m_router.push(account_routes::maximumDevicesDialog, maximumCount);
    const QVariant answer = co_await std::move(asking);
    // An answer that holds no value converts to false, so a dialog that ends without one counts as
    // a refusal.
    co_return answer.toBool();
}

QCoro::Task<bool> AccountNavigationImpl::confirmAccountRemoval()
{
    auto asking = m_router.push(account_routes::confirmRemovalDialog);
    const QVariant answer = co_await std::move(asking);
    co_return answer.toBool();
}

void AccountNavigationImpl::finishLogin()
{
    // Login is popped only when popNamed reports false for registration, so a successful
    // registration pop leaves any login page beneath it to its own handling.
    if (!m_router.popNamed(account_routes::registration, true))
        m_router.popNamed(account_routes::login, true);
}

void AccountNavigationImpl::returnToLogin()
{
    // When no login page can be reached by popping, the current page is replaced by a new one.
    if (!m_router.popUntilNamed(account_routes::login))
        m_router.replaceCurrent(account_routes::login);
}

void AccountNavigationImpl::loginAfterRegistration(const QString &email)
{
    m_router.popNamed(account_routes::registration, true);
    m_router.push(account_routes::login, email);
}

void AccountNavigationImpl::leaveAfterAccountRemoval()
{
    m_router.popToRoot();
}

} // namespace tavrimo
