#include "data/web/network.h"

#include "data/web/app_settings.h"

#include <QCoroFuture>
#include <QLoggingCategory>
#include <QPromise>
#include <QUrl>
#include <memory>

namespace tavrimo {

namespace {

Q_LOGGING_CATEGORY(lcNetwork, "tavrimo.network")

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

} // namespace

Network::Network(const AppSettings &settings, HostLookup lookup)
    // The host setting may carry a port; only the name is looked up.
    : m_hostName(QUrl(settings.baseUrl()).host()), m_lookup(std::move(lookup))
{
}

QCoro::Task<bool> Network::checkInternetConnection() const
{
    QString hostName = m_hostName;
    auto lookup = m_lookup(hostName);
    const QHostInfo info = co_await std::move(lookup);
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
