#include "data/web/network.h"

#include "common/logging/log_categories.h"
#include "common/reactive/first_value.h"
#include "common/reactive/value_subject.h"
#include "common/time/timer_source.h"
#include "data/web/app_settings.h"

#include <QCoroFuture>
#include <QPromise>
#include <QUrl>
#include <exception>
#include <memory>
#include <variant>

namespace tavrimo {

namespace {

QCoro::Task<QHostInfo> lookUpHost(QString hostName)
{
    QObject context; // lives in this frame: a dropped task drops the callback with it
    auto promise = std::make_shared<QPromise<QHostInfo>>();
    QFuture<QHostInfo> future = promise->future();
    promise->start();
    QHostInfo::lookupHost(hostName, &context, [promise](const QHostInfo &info) {
        promise->addResult(info);
        promise->finish();
    });
    QHostInfo info = co_await future;
    co_return info;
}

// The lookup's answer, or what it threw.
using LookupOutcome = std::variant<QHostInfo, std::exception_ptr>;

// Runs on by itself, so a lookup that outlives the time limit ends without anyone waiting for it.
QCoro::Task<> forwardLookup(QCoro::Task<QHostInfo> lookup, std::shared_ptr<ValueSubject<LookupOutcome>> outcome)
{
    LookupOutcome result;
    try {
        result = co_await std::move(lookup);
    } catch (...) {
        result = std::current_exception();
    }
    outcome->add(std::move(result));
}

QHostInfo timedOut(std::chrono::milliseconds limit)
{
    QHostInfo info;
    info.setError(QHostInfo::UnknownError);
    info.setErrorString(QStringLiteral("the name lookup took longer than %1 ms").arg(limit.count()));
    return info;
}

} // namespace

Network::Network(const AppSettings &settings, TimerSource &timers, HostLookup lookup,
                 std::chrono::milliseconds lookupTimeLimit)
    // The host setting may carry a port; only the name is looked up.
    : m_hostName(QUrl(settings.baseUrl()).host()),
      m_timers(timers),
      m_lookup(std::move(lookup)),
      m_lookupTimeLimit(lookupTimeLimit)
{
}

QCoro::Task<bool> Network::checkInternetConnection() const
{
    // Whichever comes first decides: the lookup or the time limit.
    const std::chrono::milliseconds limit = m_lookupTimeLimit;
    Subscription deadline;
    auto decided = [&] {
        // Only the lookup and the deadline hold the outcome: with both gone the check ends
        // (AbandonedWait) instead of holding its frame for ever.
        auto outcome = std::make_shared<ValueSubject<LookupOutcome>>();
        deadline = m_timers.schedule(limit, [outcome, limit] { outcome->add(timedOut(limit)); });
        forwardLookup(m_lookup(m_hostName), outcome);
        return firstValue(outcome->stream());
    }();
    const LookupOutcome result = co_await std::move(decided);
    if (const auto *error = std::get_if<std::exception_ptr>(&result))
        std::rethrow_exception(*error);
    const QHostInfo &info = std::get<QHostInfo>(result);
    if (info.error() != QHostInfo::NoError) {
        qCDebug(lcNetwork).noquote() << "test25:" << info.errorString();
        co_return false;
    }
    const QList<QHostAddress> addresses = info.addresses();
    co_return !addresses.isEmpty() && !addresses.first().isNull();
}

Network::HostLookup Network::systemHostLookup()
{
    return lookUpHost;
}

} // namespace tavrimo
