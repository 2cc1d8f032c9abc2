#pragma once

#include <QString>

namespace tavrimo::account_notices {

// The secure store refused the token: the login holds until the application closes.
inline QString tokenKeptForSession()
{
    return QStringLiteral("Хранилище паролей системы недоступно, поэтому вход сохранится только до закрытия "
                          "приложения. При следующем запуске войдите снова.");
}

inline QString loginNotCompleted()
{
    return QStringLiteral("Не удалось завершить вход на этом компьютере. Попробуйте войти ещё раз.");
}

inline QString storeUnavailable()
{
    return QStringLiteral("Хранилище паролей системы недоступно, поэтому вход не удалось проверить. Войдите "
                          "снова.");
}

// The store could not be read at the start-up check, but the user is known from before: the login stays,
// without a token to send.
inline QString storeUnavailableKeptLogin()
{
    return QStringLiteral("Хранилище паролей системы недоступно, поэтому вход не удалось проверить. Прогресс не "
                          "синхронизируется, пока хранилище недоступно.");
}

} // namespace tavrimo::account_notices
