#pragma once

#include "app_session.h"
#include "data/api/user.h"

#include <functional>

namespace e2e {

// Types `text` into the account page's field that goes by `field` ("email", "password", "code"), as a
// person does: a click into it, then the keys.
void typeInto(AppSession &session, const QString &field, const QString &text);

// From the course's home page: the Профиль tab, "Зарегистрироваться", the e-mail and the password, then
// the code the server mailed (`mailedCode`, asked once the code page is shown); waits for the login.
tavrimo::User registerByMouse(AppSession &session, const QString &email, const QString &password,
                              const std::function<QString()> &mailedCode);

// From the course's home page: the Профиль tab, "войти", the e-mail and the password; waits for the login.
tavrimo::User signInByMouse(AppSession &session, const QString &email, const QString &password);

// Waits until the account is logged in as the server confirmed it; returns the user.
tavrimo::User waitForOnlineLogin(AppSession &session);

} // namespace e2e
