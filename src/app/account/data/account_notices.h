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

// The last login's token lived in memory only: it ended with the application that made it.
inline QString loginEndedWithApp()
{
    return QStringLiteral("Вход не сохранился после перезапуска: хранилище паролей системы было недоступно, и вход "
                          "действовал только до закрытия приложения. Войдите снова.");
}

// The login of this data folder was kept, by an earlier version, in the one entry all folders shared, and that entry
// now holds another account's login or none.
inline QString loginNotKeptAfterUpdate()
{
    return QStringLiteral("Вход не сохранился после обновления приложения: в хранилище паролей системы не нашлось "
                          "данных входа для этой папки данных. Войдите снова.");
}

// The store could not be read at the start-up check, but the user is known from before: the login stays,
// without a token to send.
inline QString storeUnavailableKeptLogin()
{
    return QStringLiteral("Хранилище паролей системы недоступно, поэтому вход не удалось проверить. Прогресс не "
                          "синхронизируется, пока хранилище недоступно.");
}

// A logout whose token the password store kept (locked, or its unlock prompt dismissed): the person is logged out
// here, and the token goes at a later start.
inline QString tokenNotRemoved()
{
    return QStringLiteral("Вы вышли из аккаунта, но данные входа не удалось удалить: хранилище паролей системы "
                          "недоступно. Они будут удалены при следующем запуске, когда хранилище станет доступно.");
}

} // namespace tavrimo::account_notices
