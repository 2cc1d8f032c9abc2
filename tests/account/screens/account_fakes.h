/*
 * Stands in for the account repository and the navigation in screen tests, with answers set in
 * public fields and calls written to string lists. A test sets the answers, drives a cubit, then
 * compares the lists with what it expected. Account requests pass through one private coroutine,
 * which records the call, waits if the fake is held, and returns the prepared value. The
 * navigation fake opens nothing and has no gate, so its two questions are answered at once.
 */
#pragma once

#include "account/data/auth_repository.h"
#include "account/screens/account_navigation.h"
#include "common/reactive/value_subject.h"

#include <QCoroFuture>
#include <QPromise>
#include <QStringList>

namespace testing_support {

// The account with scripted answers; each call is recorded with its arguments. While `held`,
// every request waits until it is released.
class FakeAuthRepository final : public tavrimo::AuthRepository {
public:
    // The state is independent of the scripted answers: a successful login result does not change
    // it, so a test that needs a logged-in account sets it here.
    tavrimo::ValueSubject<tavrimo::AccountState> state{tavrimo::AccountState::notLoggedIn()};
    // The results below default to success, so a test changes only the one it wants to fail.
    tavrimo::LoginResult loginResult = tavrimo::LoginResultSuccess{"token", "doctor@example.ru", 42};
    tavrimo::RegistrationResult registrationResult = tavrimo::RegistrationResult::verificationRequired;
    tavrimo::VerifyEmailResult verifyResult = tavrimo::VerifyEmailResult::success;
    tavrimo::CodeRequestResult codeRequestResult = tavrimo::CodeRequestResult::sent;
    tavrimo::ResetTokenResult resetToken = QStringLiteral("reset-token");
    // For these two an empty optional is the success answer; a value is the error.
    std::optional<tavrimo::UpdatePasswordError> updateError;
    std::optional<tavrimo::CodeCheckError> dropError;
    tavrimo::AccountRemovalResult deleteResult = tavrimo::AccountRemovalResult::removed;
    QStringList calls;

    // Requests made from now on wait at a fresh gate. Release one hold before starting another,
    // because release() finishes only the current gate and earlier waiters would stay suspended.
    void hold()
    {
        m_gate = std::make_shared<QPromise<void>>();
        m_gate->start();
    }
    // Needs a preceding hold(), since m_gate is null without one. The waiting requests continue
    // when the event loop delivers the finished future, so a test processes events afterwards;
    // requests made after the reset are answered at once.
    void release()
    {
        m_gate->finish();
        m_gate.reset();
    }

    tavrimo::Stream<tavrimo::AccountState> authState() const override { return state.stream(); }
    tavrimo::AccountState currentAuthState() const override
    {
        // The fallback applies only while the subject holds no value; here it starts with
        // notLoggedIn.
        return state.value().value_or(tavrimo::AccountState::authorization());
    }

    QCoro::Task<tavrimo::LoginResult> login(QString email, QString password) override
    {
        return answer(QStringLiteral("login ") + email + QLatin1Char(' ') + password, loginResult);
    }
    QCoro::Task<tavrimo::RegistrationResult> registration(QString email, QString password) override
    {
        return answer(QStringLiteral("registration ") + email + QLatin1Char(' ') + password, registrationResult);
    }
    QCoro::Task<tavrimo::VerifyEmailResult> verifyEmail(QString email, int code) override
    {
        return answer(QStringLiteral("verifyEmail ") + email + QLatin1Char(' ') + QString::number(code), verifyResult);
    }
    QCoro::Task<tavrimo::CodeRequestResult> restorePassword(QString email) override
    {
        return answer(QStringLiteral("restorePassword ") + email, codeRequestResult);
    }
    QCoro::Task<tavrimo::ResetTokenResult> restorePasswordConfirmEmail(QString email, int code) override
    {
        return answer(QStringLiteral("restorePasswordConfirmEmail ") + email + QLatin1Char(' ') + QString::number(code),
                      resetToken);
    }
    QCoro::Task<std::optional<tavrimo::UpdatePasswordError>> restorePasswordUpdatePass(QString token,
                                                                                       QString password) override
    {
        return answer(QStringLiteral("restorePasswordUpdatePass ") + token + QLatin1Char(' ') + password, updateError);
    }
    QCoro::Task<tavrimo::CodeRequestResult> dropLoggedDevices(QString email) override
    {
        return answer(QStringLiteral("dropLoggedDevices ") + email, codeRequestResult);
    }
    QCoro::Task<std::optional<tavrimo::CodeCheckError>> dropLoggedDevicesConfirm(QString email, int code) override
    {
        return answer(QStringLiteral("dropLoggedDevicesConfirm ") + email + QLatin1Char(' ') + QString::number(code),
                      dropError);
    }
    QCoro::Task<tavrimo::AccountRemovalResult> deleteAccount() override
    {
        return answer(QStringLiteral("deleteAccount"), deleteResult);
    }

private:
    // The task starts running when it is called, so the call is on the list before the caller
    // awaits it, and without a gate it completes without suspending. The value is copied at the
    // call: changing loginResult while a login is held does not alter that login's answer.
    template <typename T>
    QCoro::Task<T> answer(QString call, T value)
    {
        calls.append(call);
        // The local copy keeps the promise alive after release() has reset the member. Past this
        // wait the coroutine uses only its own copies.
        if (const std::shared_ptr<QPromise<void>> gate = m_gate) {
            co_await gate->future();
        }
        co_return value;
    }

    std::shared_ptr<QPromise<void>> m_gate;
};

// Records where the screens lead; the two questions answer as set.
class FakeAccountNavigation final : public tavrimo::AccountNavigation {
public:
    // Destinations and questions in the order they came, with their arguments after a space.
    QStringList steps;
    bool resetDevices = true;
    bool removeAccount = true;

    void openLogin() override { steps.append(QStringLiteral("login")); }
    void openVerifyEmail(const QString &email, const QString &password) override
    {
        steps.append(QStringLiteral("verifyEmail ") + email + QLatin1Char(' ') + password);
    }
    void openPasswordRecovery(const QString &email) override
    {
        steps.append(QStringLiteral("passwordRecovery ") + email);
    }
    void openNewPassword(const QString &email, const QString &token) override
    {
        steps.append(QStringLiteral("newPassword ") + email + QLatin1Char(' ') + token);
    }
    void openDropLoggedDevices(const QString &email, const QString &password) override
    {
        steps.append(QStringLiteral("dropLoggedDevices ") + email + QLatin1Char(' ') + password);
    }
    void openTermsOfUse() override { steps.append(QStringLiteral("termsOfUse")); }
    void openPrivacyPolicy() override { steps.append(QStringLiteral("privacyPolicy")); }
    QCoro::Task<bool> confirmDevicesReset(int maximumCount) override
    {
        // The question is recorded before it is answered, so a refusal also leaves an entry: a
        // limit of 3 gives "confirmDevicesReset 3" whether or not the devices are reset.
        steps.append(QStringLiteral("confirmDevicesReset ") + QString::number(maximumCount));
        co_return resetDevices;
    }
    QCoro::Task<bool> confirmAccountRemoval() override
    {
        steps.append(QStringLiteral("confirmAccountRemoval"));
        co_return removeAccount;
    }
    void finishLogin() override { steps.append(QStringLiteral("finishLogin")); }
    void returnToLogin() override { steps.append(QStringLiteral("returnToLogin")); }
    void loginAfterRegistration(const QString &email) override
    {
        steps.append(QStringLiteral("loginAfterRegistration ") + email);
    }
    void leaveAfterAccountRemoval() override { steps.append(QStringLiteral("leaveAfterAccountRemoval")); }
};

} // namespace testing_support
