/*
 * Drives the account pages through the window's own mouse and key events. Both walks start at the
 * profile tab, wait for each page by its QML name before typing into it, and end in the same wait
 * for an online login, whose user they return. A step that does not come about throws and ends the
 * walk.
 */
#include "account_steps.h"

#include "account/data/auth_repository_impl.h"
#include "app/services/app_services.h"
#include "support/view_probes.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <stdexcept>

namespace e2e {

void typeInto(AppSession &session, const QString &field, const QString &text)
{
    // `field` names the whole control; the item that takes the focus and holds the text is looked
    // up inside it.
    QQuickItem *input = testing_support::shownItem(&session.waitForShown(field), QStringLiteral("field"));
    if (!input)
        throw std::runtime_error("The field " + field.toStdString() + " has no text input");
    session.click(*input);
    // The keys go to the window, which hands them to its focus item: sent earlier, they could be
    // lost or land in another field.
    waitUntil([&] { return input->hasActiveFocus(); }, QStringLiteral("the focus in ") + field);
    // One key a character, carrying its text, as a keyboard types it.
    for (const QChar character : text) {
        for (const QEvent::Type kind : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(kind, 0, Qt::NoModifier, QString(character));
            QCoreApplication::sendEvent(&session.window(), &key);
        }
    }
    // The whole text is compared, so the field must start out empty and keep the characters as
    // typed.
    waitUntil([&] { return input->property("text").toString() == text; }, QStringLiteral("the text in ") + field);
}

tavrimo::User registerByMouse(AppSession &session, const QString &email, const QString &password,
                              const std::function<QString()> &mailedCode)
{
    session.click(QStringLiteral("Профиль"));
    session.click(QStringLiteral("signUp"));
    session.waitForPage(QStringLiteral("RegistrationPage"));
    typeInto(session, QStringLiteral("email"), email);
    typeInto(session, QStringLiteral("password"), password);
    session.click(QStringLiteral("register"));
    session.waitForPage(QStringLiteral("CodeEntryPage"));
    // Asked for only now: before the form is sent there may be no code, and a lookup like the
    // fixture's would throw.
    typeInto(session, QStringLiteral("code"), mailedCode());
    session.click(QStringLiteral("send"));
    return waitForOnlineLogin(session);
}

tavrimo::User signInByMouse(AppSession &session, const QString &email, const QString &password)
{
    session.click(QStringLiteral("Профиль"));
    session.click(QStringLiteral("signIn"));
    session.waitForPage(QStringLiteral("LoginPage"));
    typeInto(session, QStringLiteral("email"), email);
    typeInto(session, QStringLiteral("password"), password);
    session.click(QStringLiteral("login"));
    return waitForOnlineLogin(session);
}

tavrimo::User waitForOnlineLogin(AppSession &session)
{
    const tavrimo::AuthRepositoryImpl &account = session.services().authRepository();
    waitUntil([&] { return account.currentAuthState().isLoggedInOnline(); }, QStringLiteral("the login"));
    // The user is dereferenced unchecked, so this has to stay behind the wait.
    return *account.currentAuthState().user;
}

} // namespace e2e
