/*
 * Runs the mailed-code rule, the three screens built on it, the new-password screen and account
 * removal against fakes, with no server and no real clock. Most tests are tables: a case scripts
 * the fake repository, a fresh cubit is driven through taps and edits, and then the shown message
 * is compared along with the navigation steps or repository calls the fakes recorded. Nothing
 * waits or runs an event loop, so each answer has to be complete by the time the tap returns.
 * Countdowns move when a test advances the virtual timer source.
 */
#include "account/screens/code_entry.h"
#include "account/screens/code_entry_screens.h"
#include "account/screens/edit_profile_cubit.h"
#include "account/screens/forgot_password_update_pass_cubit.h"
#include "account_fakes.h"
#include "support/virtual_timer_source.h"

#include <gtest/gtest.h>

namespace tavrimo::testing::account_codes {
namespace {

using namespace testing_support;
using namespace std::chrono_literals;

// The expected call and step strings below spell out this address and password, so a change here
// has to be repeated in them.
const QString kEmail = QStringLiteral("doctor@example.ru");
const QString kPassword = QStringLiteral("secret-1");

// One rule for the three screens that take a mailed code.
TEST(CodeEntry, TakesOnlyOneToSixDigitsAndJudgesTheLengthOnEnter)
{
    // One user action and the whole state expected right after it. With submit set the text goes
    // in through Enter, otherwise as an edit; an empty error means no message.
    struct Step {
        bool submit;
        const char *text;
        const char *code;
        bool sendEnabled;
        const char *error;
    };
    struct Case {
        const char *name;
        QList<Step> steps;
    };
    // Steps within a case build on each other. In the second case 12345 shows no error while
    // typing, Enter adds the message, the sixth digit enables sending but leaves the message, and
    // the next Enter clears it. Rejected input such as 12a or 1234567 keeps the previous code,
    // whereas an empty field is accepted and replaces it.
    const QList<Case> cases{
        {"leading zeros are kept", {{false, "012345", "012345", true, ""}}},
        {"five digits wait; Enter says why; a sixth enables and the error stays",
         {{false, "12345", "12345", false, ""},
          {true, "12345", "12345", false, "Код должен состоять из 6 цифр"},
          {false, "123456", "123456", true, "Код должен состоять из 6 цифр"},
          {true, "123456", "123456", true, ""}}},
        {"a letter leaves the code as it was", {{false, "12", "12", false, ""}, {false, "12a", "12", false, ""}}},
        {"an emptied field empties the code, and nothing is left to send",
         {{false, "123456", "123456", true, ""},
          {false, "", "", false, ""},
          {true, "", "", false, "Код должен состоять из 6 цифр"}}},
        {"a seventh digit is not taken",
         {{false, "123456", "123456", true, ""}, {false, "1234567", "123456", true, ""}}},
    };
    for (const Case &c : cases) {
        // A new entry for each case, shared by its steps, because the code and error left by one
        // step are what the next one is judged against.
        CodeEntry entry;
        for (const Step &step : c.steps) {
            if (step.submit)
                entry.submit(QString::fromLatin1(step.text));
            else
                entry.change(QString::fromLatin1(step.text));
            EXPECT_EQ(entry.code, QString::fromLatin1(step.code)) << c.name;
            EXPECT_EQ(entry.sendEnabled, step.sendEnabled) << c.name;
            // value_or folds a missing error into an empty string, so the table can write "" for
            // it. The expected text is decoded as UTF-8 because the messages are Cyrillic; the
            // typed digits and letters fit Latin-1.
            EXPECT_EQ(entry.error.value_or(QString()), QString::fromUtf8(step.error)) << c.name;
        }
    }
    // The text keeps its leading zeros, but the number made from it does not: 000042 gives 42.
    CodeEntry entry;
    entry.change(QStringLiteral("000042"));
    EXPECT_EQ(entry.value(), 42);
}

// The fakes handed to a cubit. Tests change them after the cubit is built and expect it to notice,
// so this struct has to be declared first and outlive the cubit.
struct CodeScreens {
    FakeAuthRepository account;
    FakeAccountNavigation navigation;
    VirtualTimerSource timers;
};

// Each screen's answer to each outcome of its code: the message under the field, or where it goes.
TEST(CodeEntryScreens, EachOutcomeOfACodeShowsItsMessageOrMovesOn)
{
    enum class Screen { verify, recovery, devices };
    struct Case {
        const char *name;
        Screen screen;
        // Runs before the cubit is built. An empty script leaves the fake's defaults, which take
        // the success path on all three screens.
        std::function<void(FakeAuthRepository &)> script;
        const char *error;
        // The complete navigation record in order; an empty list asserts that the user stays on
        // the screen.
        QStringList steps;
    };
    // A login that fails after an accepted code puts no message under the field, since the code
    // was right: verification moves to the login that follows registration, and the devices screen
    // returns to login. A missing user on the verify screen reads the same as a wrong code.
    const QList<Case> cases{
        {"verified and logged in", Screen::verify, [](auto &) {}, "", {"finishLogin"}},
        {"verified, login failed",
         Screen::verify,
         [](auto &a) {
             // Only the login is made to fail; verification keeps its default success, so the test
             // reaches the step after it.
             a.loginResult = LoginResultError{LoginResultErrorCode::unknownError, {}};
         },
         "",
         {"loginAfterRegistration doctor@example.ru"}},
        {"verify: wrong code",
         Screen::verify,
         [](auto &a) { a.verifyResult = VerifyEmailResult::incorrectCode; },
         "Код введен неверно",
         {}},
        {"verify: no user",
         Screen::verify,
         [](auto &a) { a.verifyResult = VerifyEmailResult::userNotCreated; },
         "Код введен неверно",
         {}},
        {"verify: no network",
         Screen::verify,
         [](auto &a) { a.verifyResult = VerifyEmailResult::networkError; },
         "Ошибка при соединении с сервером",
         {}},
        {"recovery: token", Screen::recovery, [](auto &) {}, "", {"newPassword doctor@example.ru reset-token"}},
        {"recovery: wrong code",
         Screen::recovery,
         [](auto &a) { a.resetToken = CodeCheckError::incorrectCode; },
         "Код введен неверно",
         {}},
        {"recovery: no network",
         Screen::recovery,
         [](auto &a) { a.resetToken = CodeCheckError::networkError; },
         "Ошибка при соединении с сервером",
         {}},
        {"devices dropped and logged in", Screen::devices, [](auto &) {}, "", {"finishLogin"}},
        {"devices dropped, login failed",
         Screen::devices,
         [](auto &a) { a.loginResult = LoginResultMaximumDevicesCountReached{2}; },
         "",
         {"returnToLogin"}},
        {"devices: wrong code",
         Screen::devices,
         [](auto &a) { a.dropError = CodeCheckError::incorrectCode; },
         "Код введен неверно",
         {}},
        {"devices: server error",
         Screen::devices,
         [](auto &a) { a.dropError = CodeCheckError::internalError; },
         "Внутренняя ошибка сервера, попробуйте позже",
         {}},
        {"devices: no network",
         Screen::devices,
         [](auto &a) { a.dropError = CodeCheckError::networkError; },
         "Ошибка при соединении с сервером",
         {}},
    };
    for (const Case &c : cases) {
        CodeScreens s;
        c.script(s.account);
        std::unique_ptr<CodeEntryCubit> cubit;
        // Recovery takes no password because it ends by passing a reset token on, not by logging
        // in.
        switch (c.screen) {
        case Screen::verify:
            cubit = std::make_unique<VerifyEmailCubit>(kEmail, kPassword, s.account, s.navigation);
            break;
        case Screen::recovery:
            cubit = std::make_unique<ForgotPasswordConfirmEmailCubit>(kEmail, s.account, s.navigation, s.timers);
            break;
        case Screen::devices:
            cubit = std::make_unique<DropLoggedDevicesCubit>(kEmail, kPassword, s.account, s.navigation, s.timers);
            break;
        }
        cubit->onCodeChanged(QStringLiteral("012345"));
        cubit->onSubmitTap();
        EXPECT_EQ(cubit->codeError(), QString::fromUtf8(c.error)) << c.name;
        EXPECT_EQ(s.navigation.steps, c.steps) << c.name;
        // Cases without a message have navigated away, so the checks on staying usable apply just
        // to the failures.
        if (c.error[0]) {
            EXPECT_FALSE(cubit->isLoading()) << c.name;
            // A refused code is recognised by its message text, so this literal must match the
            // table. With different wording, refused would be false and the next check would
            // expect sending to be enabled. After network or server errors the same code may be
            // sent again without an edit.
            const bool refused = QString::fromUtf8(c.error) == QStringLiteral("Код введен неверно");
            EXPECT_EQ(cubit->sendEnabled(), !refused) << c.name << ": only a refused code waits for an edit";
            // Still six digits with one changed, so it is the edit itself, not a new length, that
            // lifts the block after a refusal.
            cubit->onCodeChanged(QStringLiteral("012346"));
            EXPECT_TRUE(cubit->sendEnabled()) << c.name << ": an edit enables it again";
            EXPECT_EQ(cubit->codeError(), QString::fromUtf8(c.error)) << c.name << ": the message stays";
        }
    }
}

// The typed 004210 is sent as 4210. The exact list also fixes the order: devices are dropped
// first, then the login runs with the email and password given to the constructor.
TEST(CodeEntryScreens, CodesGoAsNumbersAndTheLoginUsesTheTypedCredentials)
{
    CodeScreens s;
    DropLoggedDevicesCubit cubit(kEmail, kPassword, s.account, s.navigation, s.timers);
    cubit.onCodeChanged(QStringLiteral("004210"));
    cubit.onSubmitTap();
    EXPECT_EQ(s.account.calls,
              (QStringList{"dropLoggedDevicesConfirm doctor@example.ru 4210", "login doctor@example.ru secret-1"}));
}

TEST(CodeEntryScreens, ANewCodeMayBeAskedForAfterAMinuteInVirtualTime)
{
    CodeScreens s;
    ForgotPasswordConfirmEmailCubit cubit(kEmail, s.account, s.navigation, s.timers);
    // Folds the two exclusive states, link or countdown text, into one string so that each moment
    // needs a single comparison.
    const auto shown = [&] { return cubit.canResend() ? QStringLiteral("link") : cubit.resendWaitText(); };

    // The countdown starts with the cubit. Its first text is already 00:59 and stays so after one
    // second, yet the link appears only after the full 60 seconds: 1 + 58 leaves 00:01, and one
    // more second ends it.
    EXPECT_EQ(shown(), "Выслать повторно через 00:59");
    s.timers.advance(1s);
    EXPECT_EQ(shown(), "Выслать повторно через 00:59");
    s.timers.advance(58s);
    EXPECT_EQ(shown(), "Выслать повторно через 00:01");
    cubit.onCodeResendTap(); // not yet
    EXPECT_TRUE(s.account.calls.isEmpty());
    s.timers.advance(1s);
    EXPECT_EQ(shown(), "link");
    // A finished countdown must leave no timer behind.
    EXPECT_EQ(s.timers.pendingTimers(), 0u);

    // A refused resend keeps the link and says why.
    s.account.codeRequestResult = CodeRequestResult::networkError;
    // The wait does not restart on failure, so the user can try again at once.
    cubit.onCodeResendTap();
    EXPECT_EQ(shown(), "link");
    EXPECT_EQ(cubit.codeError(), "Ошибка при соединении с сервером");
    EXPECT_FALSE(cubit.isLoading());

    s.account.codeRequestResult = CodeRequestResult::sent;
    // An accepted resend starts a new wait, this time from 01:00 where the first one opened at
    // 00:59.
    cubit.onCodeResendTap();
    EXPECT_EQ(shown(), "Выслать повторно через 01:00");
    s.timers.advance(1s);
    EXPECT_EQ(shown(), "Выслать повторно через 00:59");
    // Two calls, the failed resend and the accepted one; the tap made during the countdown sent
    // nothing.
    EXPECT_EQ(s.account.calls, (QStringList{"restorePassword doctor@example.ru", "restorePassword doctor@example.ru"}));

    // Closed with 59 seconds still to run, so this checks that close cancels a running countdown.
    cubit.close();
    EXPECT_EQ(s.timers.pendingTimers(), 0u);
}

TEST(CodeEntryScreens, TheDevicesResetAsksForItsOwnNewCode)
{
    CodeScreens s;
    DropLoggedDevicesCubit cubit(kEmail, kPassword, s.account, s.navigation, s.timers);
    // Runs out the initial wait; before that a resend tap is ignored.
    s.timers.advance(60s);
    cubit.onCodeResendTap();
    EXPECT_EQ(s.account.calls, QStringList{"dropLoggedDevices doctor@example.ru"});
    EXPECT_EQ(cubit.resendWaitText(), "Выслать повторно через 01:00");
}

// Covers the last recovery step, where the reset token sets the password and a login follows. If
// the password was set but the login fails, for whatever reason, the user stays here with one
// common message.
TEST(ForgotPasswordUpdatePassCubit, TheNewPasswordIsCheckedSetAndUsedToLogIn)
{
    struct Case {
        const char *name;
        std::function<void(FakeAuthRepository &)> script;
        const char *error;
        QStringList steps;
    };
    const QList<Case> cases{
        {"set and logged in", [](auto &) {}, "", {"finishLogin"}},
        {"weak", [](auto &a) { a.updateError = UpdatePasswordError::weakPassword; }, "Пароль слишком простой", {}},
        {"server error",
         [](auto &a) { a.updateError = UpdatePasswordError::internalError; },
         "Ошибка при смене пароля, попробуйте позже",
         {}},
        {"no network",
         [](auto &a) { a.updateError = UpdatePasswordError::networkError; },
         "Ошибка при подключении к серверу",
         {}},
        {"set, login refused",
         [](auto &a) {
             a.loginResult = LoginResultError{LoginResultErrorCode::unknownError, {}};
         },
         "Ошибка при авторизации после смены пароля, попробуйте позже",
         {}},
        {"set, device limit",
         [](auto &a) { a.loginResult = LoginResultMaximumDevicesCountReached{2}; },
         "Ошибка при авторизации после смены пароля, попробуйте позже",
         {}},
    };
    for (const Case &c : cases) {
        FakeAuthRepository account;
        c.script(account);
        FakeAccountNavigation navigation;
        ForgotPasswordUpdatePassCubit cubit(kEmail, QStringLiteral("reset-token"), account, navigation);
        // Four characters are too few and five are enough, which pins the boundary for enabling
        // submit.
        cubit.onPasswordChanged(QStringLiteral("1234"));
        EXPECT_FALSE(cubit.submitEnabled()) << c.name;
        cubit.onPasswordChanged(QStringLiteral("12345"));
        EXPECT_TRUE(cubit.submitEnabled()) << c.name;
        cubit.onSubmitTap();
        EXPECT_FALSE(cubit.isLoading()) << c.name;
        EXPECT_EQ(cubit.passwordError(), QString::fromUtf8(c.error)) << c.name;
        EXPECT_EQ(navigation.steps, c.steps) << c.name;
        // Only the first call is compared, because a login follows it when the password was
        // accepted. It shows that the token and the new password go out before any login.
        EXPECT_EQ(account.calls.first(), "restorePasswordUpdatePass reset-token 12345");
        if (c.error[0]) {
            cubit.onPasswordChanged(QStringLiteral("123456"));
            EXPECT_TRUE(cubit.submitEnabled()) << c.name;
            EXPECT_EQ(cubit.passwordError(), QString::fromUtf8(c.error)) << c.name;
            // An edit keeps the old message, but submitting an empty password clears it and
            // disables the button. This differs from the code field, where Enter on an empty value
            // sets an error.
            cubit.onPasswordSubmitted(QString());
            EXPECT_FALSE(cubit.submitEnabled()) << c.name;
            EXPECT_EQ(cubit.passwordError(), QString()) << c.name;
        }
    }
}

TEST(EditProfileCubit, RemovalNeedsConsentAndAFailedOneKeepsTheLoginAndSaysWhy)
{
    const QString serverFailed = QStringLiteral("Не удалось удалить аккаунт: ошибка на сервере. Попробуйте позже.");
    const QString offline =
        QStringLiteral("Не удалось удалить аккаунт. Проверьте подключение к интернету и попробуйте ещё раз.");
    struct Case {
        const char *name;
        bool consent;
        AccountRemovalResult result;
        QStringList calls;
        QStringList steps;
        bool loggedOut;
        QString error;
    };
    // The cancelled case scripts a successful removal on purpose: the empty call list then proves
    // that refusing consent stops the request itself.
    const QList<Case> cases{
        {"cancelled", false, AccountRemovalResult::removed, {}, {"confirmAccountRemoval"}, false, {}},
        {"removed",
         true,
         AccountRemovalResult::removed,
         {"deleteAccount"},
         {"confirmAccountRemoval", "leaveAfterAccountRemoval"},
         true,
         {}},
        {"server failed",
         true,
         AccountRemovalResult::internalError,
         {"deleteAccount"},
         {"confirmAccountRemoval"},
         false,
         serverFailed},
        {"offline",
         true,
         AccountRemovalResult::networkError,
         {"deleteAccount"},
         {"confirmAccountRemoval"},
         false,
         offline},
    };
    for (const Case &c : cases) {
        FakeAuthRepository account;
        // The logged-in state is put in place before the cubit is built, and email() is expected
        // to report that user's address.
        account.state.add(AccountState::loggedIn(User{42, kEmail}, true));
        account.deleteResult = c.result;
        FakeAccountNavigation navigation;
        navigation.removeAccount = c.consent;
        bool loggedOut = false;
        // Stands in for the logout and records that it ran. The co_return makes the body a
        // coroutine, and a QCoro task starts running when called, so the flag is set without an
        // event loop.
        EditProfileCubit cubit(account, navigation, [&]() -> QCoro::Task<> {
            loggedOut = true;
            co_return;
        });
        EXPECT_EQ(cubit.email(), kEmail);
        cubit.deleteAccount();
        EXPECT_EQ(account.calls, c.calls) << c.name;
        EXPECT_EQ(navigation.steps, c.steps) << c.name;
        EXPECT_EQ(loggedOut, c.loggedOut) << c.name;
        EXPECT_EQ(cubit.removalError(), c.error) << c.name;
        // After a failed or cancelled removal the screen must be usable again; the flag is not
        // checked once the user has been logged out.
        if (!c.loggedOut) {
            EXPECT_FALSE(cubit.isRemoving()) << c.name;
        }
    }

    // With no account state added, email() gives an empty string.
    FakeAuthRepository nobody;
    FakeAccountNavigation navigation;
    EditProfileCubit empty(nobody, navigation, []() -> QCoro::Task<> { co_return; });
    EXPECT_EQ(empty.email(), QString());
}

} // namespace
} // namespace tavrimo::testing::account_codes
