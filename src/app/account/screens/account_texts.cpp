/*
 * Supplies the account screens' Russian messages, either as fixed texts or chosen by a result of
 * the account repository. Results without a text of their own fall to a general one, so there is
 * something to show in each case.
 */
#include "account/screens/account_texts.h"

namespace tavrimo::account_texts {

QString invalidEmail()
{
    return QStringLiteral("Неверно введен email");
}

QString shortPassword()
{
    // The 5 is written out here: change it together with kMinimumPasswordLength in the input
    // rules.
    return QStringLiteral("Пароль должен быть не менее 5 символов");
}

QString codeLength()
{
    // The 6 is likewise tied to CodeEntry::kLength.
    return QStringLiteral("Код должен состоять из 6 цифр");
}

QString tryLater()
{
    return QStringLiteral("Ошибка, попробуйте позже.");
}

QString connectionFailed()
{
    return QStringLiteral("Ошибка при соединении с сервером");
}

QString createdButNotLoggedIn()
{
    return QStringLiteral("Аккаунт создан, но войти в него не удалось. Введите пароль и нажмите «Войти».");
}

QString codeCheckError(CodeCheckError error)
{
    switch (error) {
    case CodeCheckError::incorrectCode:
        return QStringLiteral("Код введен неверно");
    case CodeCheckError::networkError:
        return connectionFailed();
    case CodeCheckError::internalError:
        break;
    }
    return QStringLiteral("Внутренняя ошибка сервера, попробуйте позже");
}

QString codeRequestError(CodeRequestResult result)
{
    switch (result) {
    case CodeRequestResult::emailNotFound:
        return QStringLiteral("Данный почтовый адрес не найден в базе");
    case CodeRequestResult::networkError:
        return connectionFailed();
    // A sent mail is no error and is listed to complete the switch; resend() does not ask for its
    // text.
    case CodeRequestResult::sent:
    case CodeRequestResult::internalError:
        break;
    }
    return tryLater();
}

QString accountRemovalError(AccountRemovalResult result)
{
    // Every result but networkError gets the server text, so ask only after a removal that failed.
    if (result == AccountRemovalResult::networkError)
        return QStringLiteral("Не удалось удалить аккаунт. Проверьте подключение к интернету и попробуйте ещё раз.");
    return QStringLiteral("Не удалось удалить аккаунт: ошибка на сервере. Попробуйте позже.");
}

} // namespace tavrimo::account_texts
