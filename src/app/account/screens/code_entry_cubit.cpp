/*
 * Runs a code screen: edits and taps become changes to one state value, which is copied, altered
 * and emitted whole. Sending and asking for a new code are left to the subclass through send() and
 * requestCode(), while this class keeps the loading flag around them and puts their errors into
 * the entry. The optional countdown writes its remaining seconds into the same state, which opens
 * the resend link at zero.
 */
#include "account/screens/code_entry_cubit.h"

#include "account/screens/account_texts.h"
#include "common/async/run_detached.h"
#include "common/logging/log_categories.h"

#include <QPointer>

namespace tavrimo {

CodeEntryCubit::CodeEntryCubit(QString email, AuthRepository &account, AccountNavigation &navigation,
                               TimerSource *timers, QObject *parent)
    : StateHolder(CodeEntryState{}, parent),
      m_email(std::move(email)),
      m_account(account),
      m_navigation(navigation)
{
    // Without timers the countdown stays empty, so offersResend() is false and canResend() refuses
    // each tap.
    if (!timers)
        return;
    m_countdown.emplace(*timers, [this] {
        change([this](CodeEntryState &next) { next.resendSecondsLeft = m_countdown->secondsShown(); });
    });
    change([this](CodeEntryState &next) { next.resendSecondsLeft = m_countdown->secondsShown(); });
}

CodeEntryCubit::~CodeEntryCubit() = default;

void CodeEntryCubit::onCodeChanged(const QString &text)
{
    change([&](CodeEntryState &next) { next.entry.change(text); });
}

void CodeEntryCubit::onCodeSubmit(const QString &text)
{
    change([&](CodeEntryState &next) { next.entry.submit(text); });
}

void CodeEntryCubit::onSubmitTap()
{
    // False while loading too, so a second tap cannot start a second send.
    if (sendEnabled())
        runDetached(submit(), QStringLiteral("sending a mailed code"));
}

void CodeEntryCubit::onCodeResendTap()
{
    if (canResend())
        runDetached(resend(), QStringLiteral("asking for a new code"));
}

QCoro::Task<> CodeEntryCubit::submit()
{
    // Leading zeros are lost here: "004217" is sent as 4217.
    const std::optional<int> code = state().entry.value();
    if (!code) {
        qCDebug(lcAccount) << "Error while parsing input code";
        co_return;
    }
    QPointer<CodeEntryCubit> self(this);
    change([](CodeEntryState &next) { next.isLoading = true; });
    auto sending = send(*code);
    const std::optional<CodeCheckError> error = co_await std::move(sending);
    // This object may be gone after the wait, so self is tested before a member is used. With no
    // error the loading state stays on, which keeps the button off while the screen is left.
    if (!self || self->isClosed() || !error)
        co_return;
    change([&](CodeEntryState &next) {
        next.isLoading = false;
        if (*error == CodeCheckError::incorrectCode)
            next.entry.reject(account_texts::codeCheckError(*error));
        else
            next.entry.failRequest(account_texts::codeCheckError(*error));
    });
}

QCoro::Task<> CodeEntryCubit::resend()
{
    // Needs a countdown, which canResend() has checked for a tap; other callers must check
    // offersResend() themselves.
    QPointer<CodeEntryCubit> self(this);
    change([](CodeEntryState &next) { next.isLoading = true; });
    auto request = requestCode();
    const CodeRequestResult result = co_await std::move(request);
    if (!self || self->isClosed())
        co_return;
    if (result == CodeRequestResult::sent)
        m_countdown->restart();
    else
        qCDebug(lcAccount) << "Error while resending code";
    change([&](CodeEntryState &next) {
        next.isLoading = false;
        next.resendSecondsLeft = m_countdown->secondsShown();
        // The user learns why no new mail comes; the link stays for another try.
        if (result != CodeRequestResult::sent)
            next.entry.error = account_texts::codeRequestError(result);
    });
}

QCoro::Task<CodeRequestResult> CodeEntryCubit::requestCode()
{
    co_return CodeRequestResult::internalError;
}

void CodeEntryCubit::close()
{
    // Stopped before the holder closes, so no tick changes a closed state.
    if (m_countdown)
        m_countdown->cancel();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_code_entry_cubit.cpp"
