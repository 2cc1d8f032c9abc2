/*
 * Checks the configured endpoint and derives from it the URL to post events to. Any failed check
 * gives an empty result.
 */
#include "crash_reporting/crash_endpoint.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace tavrimo {

std::optional<CrashEndpoint> CrashEndpoint::parse(const QString &endpoint)
{
    const QUrl url(endpoint, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    // QHostAddress does not resolve names, so only a literal loopback address counts; the name
    // localhost needs https.
    const bool loopback = QHostAddress(url.host()).isLoopback();
    if (url.scheme() != QLatin1String("https") && !(url.scheme() == QLatin1String("http") && loopback))
        return std::nullopt;

    static const QRegularExpression keyPattern(QStringLiteral("^[0-9a-fA-F]{32}$"));
    static const QRegularExpression idPattern(QStringLiteral("^[0-9]+$"));
    const QString key = url.userName();
    QString path = url.path();
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString projectId = path.mid(slash + 1);
    if (!keyPattern.match(key).hasMatch() || !idPattern.match(projectId).hasMatch())
        return std::nullopt;

    // Built from scratch so that the key in the user part is not carried over. The path "/a/42"
    // becomes "/a/api/42/store/". A missing port is -1, which setPort() takes as unset.
    QUrl store;
    store.setScheme(url.scheme());
    store.setHost(url.host());
    store.setPort(url.port());
    store.setPath(path.left(slash + 1) + QStringLiteral("api/") + projectId + QStringLiteral("/store/"));
    return CrashEndpoint{store, key, projectId};
}

} // namespace tavrimo
