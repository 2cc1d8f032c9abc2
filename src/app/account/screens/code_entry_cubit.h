#pragma once

#include "account/data/auth_repository.h"
#include "account/screens/code_entry.h"
#include "account/screens/resend_countdown.h"
#include "common/state/state_holder.h"

#include <QCoroTask>
#include <QtQmlIntegration>
#include <optional>

namespace tavrimo {

class AccountNavigation;

struct CodeEntryState {
    static constexpr const char *kind = "code";
    CodeEntry entry;
    bool isLoading = false;
    // 0 when a new code may be asked for.
    int resendSecondsLeft = 0;
    bool operator==(const CodeEntryState &) const = default;
};

// A screen that takes a mailed six-digit code and sends it; with a timer source it also offers a
// new code after a countdown.
class CodeEntryCubit : public TAVRIMO_STATE_HOLDER(StateHolder<CodeEntryState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the account screens' assembly")
    Q_PROPERTY(QString email READ email CONSTANT)
    Q_PROPERTY(QString code READ code NOTIFY stateChanged)
    Q_PROPERTY(QString codeError READ codeError NOTIFY stateChanged)
    Q_PROPERTY(bool sendEnabled READ sendEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool offersResend READ offersResend CONSTANT)
    Q_PROPERTY(bool resendWaiting READ resendWaiting NOTIFY stateChanged)
    Q_PROPERTY(bool canResend READ canResend NOTIFY stateChanged)
    Q_PROPERTY(QString resendWaitText READ resendWaitText NOTIFY stateChanged)
public:
    ~CodeEntryCubit() override;

    QString email() const { return m_email; }
    QString code() const { return state().entry.code; }
    QString codeError() const { return state().entry.error.value_or(QString()); }
    bool sendEnabled() const { return state().entry.sendEnabled && !state().isLoading; }
    bool isLoading() const { return state().isLoading; }
    bool offersResend() const { return m_countdown.has_value(); }
    // The countdown runs: the wait is shown instead of the link.
    bool resendWaiting() const { return offersResend() && state().resendSecondsLeft > 0; }
    bool canResend() const { return offersResend() && !resendWaiting() && !isLoading(); }
    QString resendWaitText() const { return ResendCountdown::waitText(state().resendSecondsLeft); }

    Q_INVOKABLE void onCodeChanged(const QString &text);
    Q_INVOKABLE void onCodeSubmit(const QString &text);
    Q_INVOKABLE void onSubmitTap();
    Q_INVOKABLE void onCodeResendTap();

    QCoro::Task<> submit();
    QCoro::Task<> resend();

    void close() override;

protected:
    // `timers` null: no resend is offered.
    CodeEntryCubit(QString email, AuthRepository &account, AccountNavigation &navigation, TimerSource *timers,
                   QObject *parent);

    // Sends the code; the loading state is on. Returns why the code did not pass, or none when the
    // screen has moved on. Runs only while the holder is open.
    virtual QCoro::Task<std::optional<CodeCheckError>> send(int code) = 0;
    // Asks for a new code.
    virtual QCoro::Task<CodeRequestResult> requestCode();

    const QString m_email;
    AuthRepository &m_account;
    AccountNavigation &m_navigation;

private:
    template <typename Change>
    void change(Change &&apply)
    {
        CodeEntryState next = state();
        apply(next);
        emitState(std::move(next));
    }

    std::optional<ResendCountdown> m_countdown;
};

} // namespace tavrimo
