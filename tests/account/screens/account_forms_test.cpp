/*
 * Tests the login and registration forms without any user interface: the e-mail rule, the moments
 * when errors and the button change, and where each server answer leads. Most tests are tables
 * whose rows run on a new cubit with new fakes, so one row cannot affect the next. The fakes
 * answer without suspending, which lets the checks follow the tap directly. The exception is the
 * test that holds the answer back, deletes the cubit and then needs the event loop to deliver the
 * reply.
 */
#include "account/screens/account_input_rules.h"
#include "account/screens/login_cubit.h"
#include "account/screens/registration_page_cubit.h"
#include "account_fakes.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace tavrimo::testing::account_forms {
namespace {

using namespace testing_support;

TEST(AccountInputRules, EmailsAreJudgedByTheirShapeAndTheirLastLabel)
{
    struct Case {
        const char *email;
        bool valid;
    };
    // The last label decides several rows: "ru" with two letters and "info" with four pass, while
    // "r" with one and "clinic" with six fail. The others lack a dot, double the at sign or are
    // empty.
    const Case cases[] = {
        {"doctor@example.ru", true},      {"d.r-1_x@mail.clinic.info", true}, // four letters at the end
        {"doctor@example.clinic", false}, // six
        {"doctor@example.r", false},      {"doctor@example", false},
        {"doctor@@example.ru", false},    {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(account_rules::isValidEmail(QString::fromUtf8(c.email)), c.valid) << c.email;
    // A Cyrillic letter before the at sign is not a word character here.
    EXPECT_FALSE(account_rules::isValidEmail(QStringLiteral("врач@example.ru")));
}

// The login and registration forms share their rules: the button follows every edit, the errors
// appear only when a field is left and go with its next edit.
TEST(CredentialsFormCubit, TheButtonFollowsEditsAndErrorsWaitForLeavingAField)
{
    // One user action and the whole visible state expected after it. An empty string means no
    // error; both errors are checked at each step, so an action that disturbs the other field is
    // noticed.
    struct Step {
        enum { changeEmail, changePassword, leaveEmail, leavePassword } action;
        const char *text;
        const char *emailError;
        const char *passwordError;
        bool enabled;
    };
    struct Case {
        const char *name;
        QList<Step> steps;
    };
    // The password limit is five characters: "12345" switches the button on and "1234" switches it
    // off again, with no error because no field was left. In the last row the password reaches
    // eight characters, yet the button stays off until the e-mail left as "doctor@" is corrected.
    const QList<Case> cases{
        {"valid input enables without leaving a field",
         {{Step::changeEmail, "doctor@example.ru", "", "", false},
          {Step::changePassword, "12345", "", "", true},
          {Step::changePassword, "1234", "", "", false}}},
        {"a bad e-mail is named on leaving",
         {{Step::changeEmail, "doctor@example.clinic", "", "", false},
          {Step::leaveEmail, "doctor@example.clinic", "Неверно введен email", "", false}}},
        {"a short password is named on leaving",
         {{Step::changePassword, "123", "", "", false},
          {Step::leavePassword, "123", "", "Пароль должен быть не менее 5 символов", false}}},
        {"leaving an empty field clears its error",
         {{Step::leavePassword, "123", "", "Пароль должен быть не менее 5 символов", false},
          {Step::leavePassword, "", "", "", false}}},
        {"a valid e-mail left with a short unchecked password keeps the button off",
         {{Step::changePassword, "12", "", "", false},
          {Step::changeEmail, "doctor@example.ru", "", "", false},
          {Step::leaveEmail, "doctor@example.ru", "", "", false}}},
        {"fixing the e-mail brings the button back",
         {{Step::changePassword, "12345", "", "", false},
          {Step::changeEmail, "doctor@", "", "", false},
          {Step::leaveEmail, "doctor@", "Неверно введен email", "", false},
          {Step::changeEmail, "doctor@example.ru", "", "", true},
          {Step::leaveEmail, "doctor@example.ru", "", "", true}}},
        {"an edit takes back the error its field was left with, the other field's stays",
         {{Step::leaveEmail, "doctor@", "Неверно введен email", "", false},
          {Step::leavePassword, "123", "Неверно введен email", "Пароль должен быть не менее 5 символов", false},
          {Step::changePassword, "1234", "Неверно введен email", "", false},
          {Step::leavePassword, "1234", "Неверно введен email", "Пароль должен быть не менее 5 символов", false},
          {Step::changePassword, "12345678", "Неверно введен email", "", false},
          {Step::changeEmail, "doctor@example.ru", "", "", true}}},
    };
    for (const Case &c : cases) {
        FakeAuthRepository account;
        FakeAccountNavigation navigation;
        LoginCubit cubit(account, navigation);
        for (const Step &step : c.steps) {
            // The tables hold UTF-8 literals, and the expected messages are Cyrillic, so they are
            // decoded explicitly before comparing.
            const QString text = QString::fromUtf8(step.text);
            switch (step.action) {
            case Step::changeEmail:
                cubit.onEmailChanged(text);
                break;
            case Step::changePassword:
                cubit.onPasswordChanged(text);
                break;
            case Step::leaveEmail:
                // Leaving a field reaches the cubit through the submit handler, with the field's
                // text as the argument.
                cubit.onEmailSubmitted(text);
                break;
            case Step::leavePassword:
                cubit.onPasswordSubmitted(text);
                break;
            }
            EXPECT_EQ(cubit.emailError(), QString::fromUtf8(step.emailError)) << c.name << ": " << step.text;
            EXPECT_EQ(cubit.passwordError(), QString::fromUtf8(step.passwordError)) << c.name << ": " << step.text;
            EXPECT_EQ(cubit.buttonEnabled(), step.enabled) << c.name << ": " << step.text;
        }
    }
}

// A request that failed on the way or on the server judged nothing: the same form may be sent again.
bool judgedNothing(const QString &message)
{
    // Relies on the wording: the messages for a server error and a lost connection begin with this
    // word, while "Неверный пароль" does not. An empty message gives false too, so success does
    // not count as a failed request.
    return message.startsWith(u"Ошибка");
}

// Fills in values that pass both rules, the password having eight characters against a minimum of
// five, so the button is on before the tap. The base class parameter lets login and registration
// share it.
void fillIn(CredentialsFormCubit &cubit)
{
    cubit.onEmailChanged(QStringLiteral("doctor@example.ru"));
    cubit.onPasswordChanged(QStringLiteral("secret-1"));
}

TEST(LoginCubit, EveryLoginResultEndsLoadingAndLandsWhereItBelongs)
{
    // resetDevices and resetRequest matter only in the device limit rows; elsewhere they are
    // fillers.
    struct Case {
        const char *name;
        LoginResult result;
        bool resetDevices;
        CodeRequestResult resetRequest;
        const char *emailError;
        const char *passwordError;
        QStringList steps;
    };
    // The limit rows follow one path to different depths. The question is asked with the count 3;
    // a refusal ends there, with no error. Consent requests a code, and only if it was sent does
    // the next page open, given the e-mail and password. Without network the steps stop at the
    // question and the e-mail field carries the error.
    const QList<Case> cases{
        {"success",
         LoginResultSuccess{"t", "doctor@example.ru", 42},
         false,
         CodeRequestResult::sent,
         "",
         "",
         {"finishLogin"}},
        {"unknown address",
         LoginResultError{LoginResultErrorCode::incorrectEmail, {}},
         false,
         CodeRequestResult::sent,
         "Данный почтовый адрес не найден в базе",
         "",
         {}},
        {"wrong password",
         LoginResultError{LoginResultErrorCode::incorrectPassword, {}},
         false,
         CodeRequestResult::sent,
         "",
         "Неверный пароль",
         {}},
        {"server error",
         LoginResultError{LoginResultErrorCode::internalError, "Server api error: 500"},
         false,
         CodeRequestResult::sent,
         "Ошибка, попробуйте позже.",
         "",
         {}},
        {"device limit, not reset",
         LoginResultMaximumDevicesCountReached{3},
         false,
         CodeRequestResult::sent,
         "",
         "",
         {"confirmDevicesReset 3"}},
        {"device limit, reset",
         LoginResultMaximumDevicesCountReached{3},
         true,
         CodeRequestResult::sent,
         "",
         "",
         {"confirmDevicesReset 3", "dropLoggedDevices doctor@example.ru secret-1"}},
        {"device limit, reset without network",
         LoginResultMaximumDevicesCountReached{3},
         true,
         CodeRequestResult::networkError,
         "Ошибка при соединении с сервером",
         "",
         {"confirmDevicesReset 3"}},
    };
    for (const Case &c : cases) {
        FakeAuthRepository account;
        account.loginResult = c.result;
        account.codeRequestResult = c.resetRequest;
        FakeAccountNavigation navigation;
        navigation.resetDevices = c.resetDevices;
        LoginCubit cubit(account, navigation);
        fillIn(cubit);
        // The login, the question and the code request all finish inside this call, because
        // neither fake suspends here.
        cubit.onLoginButtonTap();
        EXPECT_FALSE(cubit.isLoading()) << c.name;
        EXPECT_EQ(cubit.emailError(), QString::fromUtf8(c.emailError)) << c.name;
        EXPECT_EQ(cubit.passwordError(), QString::fromUtf8(c.passwordError)) << c.name;
        EXPECT_EQ(navigation.steps, c.steps) << c.name;
        // A failed request says nothing about the input, so the form has to stay sendable. The
        // rows without an error skip both branches, since the button is not their subject.
        if (judgedNothing(cubit.emailError())) {
            EXPECT_TRUE(cubit.buttonEnabled()) << c.name << ": the same form may be sent again";
            // Submitting the password must not switch the button off merely because the e-mail
            // field still shows the failed request's message.
            cubit.onPasswordSubmitted(QStringLiteral("secret-1"));
            EXPECT_TRUE(cubit.buttonEnabled()) << c.name << ": Enter in the password sends it again";
        } else if (c.emailError[0] || c.passwordError[0]) {
            // Here the server rejected what was typed, so sending it unchanged is blocked. The
            // first character of an empty C string is its terminator, which makes the condition
            // false when no error is expected.
            EXPECT_FALSE(cubit.buttonEnabled()) << c.name;
        }
    }
}

TEST(LoginCubit, PasswordRecoveryStartsOnlyForAPlausibleAddressAndSaysWhyNot)
{
    struct Case {
        const char *email;
        CodeRequestResult answer;
        const char *error;
        QStringList steps;
        bool asksServer;
    };
    // The first two rows are refused by the form itself, with a different text for an empty
    // address than for a malformed one. The rest reach the server, and only a sent code opens the
    // recovery page.
    const QList<Case> cases{
        {"", CodeRequestResult::sent, "Введите email", {}, false},
        {"doctor@", CodeRequestResult::sent, "Неверно введен email", {}, false},
        {"doctor@example.ru", CodeRequestResult::sent, "", {"passwordRecovery doctor@example.ru"}, true},
        {"doctor@example.ru", CodeRequestResult::emailNotFound, "Данный почтовый адрес не найден в базе", {}, true},
        {"doctor@example.ru", CodeRequestResult::networkError, "Ошибка при соединении с сервером", {}, true},
        {"doctor@example.ru", CodeRequestResult::internalError, "Ошибка, попробуйте позже.", {}, true},
    };
    for (const Case &c : cases) {
        FakeAuthRepository account;
        account.codeRequestResult = c.answer;
        FakeAccountNavigation navigation;
        LoginCubit cubit(account, navigation);
        cubit.onEmailChanged(QString::fromUtf8(c.email));
        cubit.onForgotPasswordTap();
        EXPECT_EQ(cubit.emailError(), QString::fromUtf8(c.error)) << c.email;
        EXPECT_EQ(navigation.steps, c.steps) << c.email;
        // An empty call list proves that the refusal happened before any request.
        EXPECT_EQ(!account.calls.isEmpty(), c.asksServer) << c.email;
        EXPECT_FALSE(cubit.isLoading());
    }
}

TEST(LoginCubit, ALoginAnsweredAfterThePageClosedChangesNothing)
{
    FakeAuthRepository account;
    FakeAccountNavigation navigation;
    // Created with new because the test has to destroy the cubit while its request is still
    // pending.
    auto *cubit = new LoginCubit(account, navigation);
    fillIn(*cubit);
    // The gate must be in place before the tap, or the login would be answered within it.
    account.hold();
    cubit->onLoginButtonTap();
    EXPECT_TRUE(cubit->isLoading());
    delete cubit;
    // Released only after the deletion, so the reply finds its cubit gone.
    account.release();
    QCoreApplication::processEvents(); // the held answer arrives
    EXPECT_EQ(account.calls.size(), 1);
    // The scripted answer is a success, which would have recorded "finishLogin" had the closed
    // page still acted on it.
    EXPECT_TRUE(navigation.steps.isEmpty());
}

TEST(RegistrationPageCubit, TheServersAnswerLandsOnItsField)
{
    struct Case {
        RegistrationResult result;
        const char *emailError;
        const char *passwordError;
        QStringList steps;
    };
    // Each rejection belongs to one field: a used address to the e-mail, a weak password to the
    // password. Only the accepted registration moves on, taking both values to the verification
    // page.
    const QList<Case> cases{
        {RegistrationResult::verificationRequired, "", "", {"verifyEmail doctor@example.ru secret-1"}},
        {RegistrationResult::emailExists, "Такой email уже используется", "", {}},
        {RegistrationResult::weakPassword, "", "Пароль слишком простой", {}},
        {RegistrationResult::internalError, "Ошибка, попробуйте позже", "", {}},
    };
    for (const Case &c : cases) {
        FakeAuthRepository account;
        account.registrationResult = c.result;
        FakeAccountNavigation navigation;
        RegistrationPageCubit cubit(account, navigation);
        fillIn(cubit);
        cubit.onRegisterButtonTap();
        EXPECT_EQ(cubit.emailError(), QString::fromUtf8(c.emailError));
        EXPECT_EQ(cubit.passwordError(), QString::fromUtf8(c.passwordError));
        EXPECT_EQ(navigation.steps, c.steps);
        // Only the internal error row expects the button on, as its message starts with "Ошибка".
        // In the verification and weak password rows the e-mail error is empty, so the button is
        // expected off, as it is for the address already in use.
        EXPECT_EQ(cubit.buttonEnabled(), judgedNothing(cubit.emailError())) << cubit.emailError().toStdString();
        EXPECT_FALSE(cubit.isLoading());
    }
}

} // namespace
} // namespace tavrimo::testing::account_forms
