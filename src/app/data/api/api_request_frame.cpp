/*
 * Sends one API request and turns its outcome into the reply body or a thrown error. The public
 * calls choose verb, token and logging and all end in send(), which collects device id, version,
 * token and TLS settings in turn before it contacts the API host. The outcome is then judged in a
 * fixed order: the frame's own limits, a missing status, a transport failure, and last the status
 * itself. The frame must outlive its running requests, since send() uses members after each wait.
 */
#include "data/api/api_request_frame.h"

#include "common/logging/log_categories.h"
#include "data/api/api_url.h"
#include "data/api/server_api_errors.h"
#include "data/web/bounded_reply.h"
#include "data/web/delete_later.h"
#include "data/web/reply_finished.h"
#include "data/web/trusted_roots.h"

#include <QElapsedTimer>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <memory>

namespace tavrimo {

// The roots and the providers are kept by reference and must outlive the frame.
ApiRequestFrame::ApiRequestFrame(Settings settings, const TrustedRoots &trustedRoots, DeviceIdProviderImpl &deviceIds,
                                 AppInfoProvider &appInfo, AuthTokenProvider &tokens)
    : m_settings(std::move(settings)),
      m_trustedRoots(trustedRoots),
      m_deviceIds(deviceIds),
      m_appInfo(appInfo),
      m_tokens(tokens)
{
}

QCoro::Task<QByteArray> ApiRequestFrame::post(QString path, QByteArray body, AuthRequirements auth)
{
    auto sending = send(Verb::post, std::move(path), std::move(body), auth, true);
    co_return co_await std::move(sending);
}

QCoro::Task<QByteArray> ApiRequestFrame::get(QString path)
{
    auto sending = send(Verb::get, std::move(path), {}, AuthRequirements::strict, true);
    co_return co_await std::move(sending);
}

QCoro::Task<QByteArray> ApiRequestFrame::getWithToken(QString path, QString token)
{
    // The given token goes straight into the header, so the token store is neither asked nor
    // changed.
    auto sending = send(Verb::get, std::move(path), {}, AuthRequirements::strict, true, std::move(token));
    co_return co_await std::move(sending);
}

QCoro::Task<> ApiRequestFrame::postUnlogged(QString path, QByteArray body)
{
    auto sending = send(Verb::post, std::move(path), std::move(body), AuthRequirements::strict, false);
    co_await std::move(sending);
}

// Parameters are taken by value: the coroutine outlives the caller's statement, and references
// could dangle at the first wait.
QCoro::Task<QByteArray> ApiRequestFrame::send(Verb verb, QString path, QByteArray body, AuthRequirements auth,
                                              bool logged, std::optional<QString> token)
{
    QElapsedTimer stopwatch;
    stopwatch.start();
    const QString verbName = verb == Verb::post ? QStringLiteral("POST") : QStringLiteral("GET");
    if (logged)
        qCDebug(lcApi).noquote() << "Request:" << verbName << path;

    QNetworkRequest request(apiUrl(m_settings.apiHost, path));
    request.setRawHeader("content-type", "application/protobuf");
    auto deviceIdTask = m_deviceIds.getDeviceId();
    const QString deviceId = co_await std::move(deviceIdTask);
    request.setRawHeader("deviceId", deviceId.toUtf8());
    auto versionTask = m_appInfo.getAppVersion();
    const QString version = co_await std::move(versionTask);
    request.setRawHeader("app-version", version.toUtf8());
    // The server's own name for this client's kind; it knows no other desktop platform.
    request.setRawHeader("platform", "macos");

    if (auth == AuthRequirements::strict) {
        // The store is asked only when the caller gave no token. A given but empty token is not
        // replaced from the store; it fails the check below.
        if (!token) {
            auto tokenTask = m_tokens.getAuthToken();
            token = co_await std::move(tokenTask);
        }
        if (!token || token->isEmpty())
            throw NotAuthorizedServerApiError();
        request.setRawHeader("token", token->toUtf8());
    }

    auto trusting = m_trustedRoots.configuration();
    request.setSslConfiguration(co_await std::move(trusting));
    request.setTransferTimeout(int(m_settings.transferTimeout.count()));
    // The token must never leave the API host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);

    QNetworkReply *const sent = verb == Verb::post ? m_client.post(request, body) : m_client.get(request);
    // Releases the reply on every way out, the throws below included.
    const std::unique_ptr<QNetworkReply, DeleteLater> reply(sent);
    // Set up before the wait, so the limits hold while data arrives. Declared after `reply`, it is
    // destroyed first, while the reply still exists.
    BoundedReply bounded(sent, {m_settings.deadline, m_settings.maxReplyBytes, kErrorBodyPrefixBytes});
    co_await ReplyFinished(*sent);

    // The frame's own limits are checked before reply->error(), so the caller gets their specific
    // message rather than a general network one.
    if (bounded.breach() == BoundedReply::Breach::deadline)
        throw ServerApiTransportError(QNetworkReply::TimeoutError, QStringLiteral("Сервер не ответил вовремя"));
    if (bounded.breach() == BoundedReply::Breach::tooLarge)
        throw ServerApiTransportError(QNetworkReply::UnknownContentError,
                                      QStringLiteral("Ответ сервера слишком велик"));
    // No status means no HTTP answer came at all, as with a refused connection or a failed TLS
    // handshake.
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!statusAttribute.isValid())
        throw ServerApiTransportError(reply->error(), reply->errorString());

    // An error body cut at kErrorBodyPrefixBytes is exempt from the transport check: a 500 with a
    // long page still ends as ServerApiCommonError with its status.
    const int status = statusAttribute.toInt();
    // A reply cut short, stalled or undecodable is no answer, whatever its status said.
    if (!bounded.errorBodyCut() && isTransportFailure(reply->error(), status))
        throw ServerApiTransportError(reply->error(), reply->errorString());
    // The duration runs from the start of send(), so waiting for the device id, version and token
    // is included.
    const auto statusLine = [&](const char *outcome) {
        return QStringLiteral("Request %1: %2 %3, status: %4, durationMs: %5")
            .arg(QLatin1String(outcome), verbName, path)
            .arg(status)
            .arg(stopwatch.elapsed());
    };
    if (status == 401) {
        if (logged)
            qCDebug(lcApi).noquote() << statusLine("failed");
        throw TokenExpiredServerApiError();
    }
    // Only 200 is a success; a 204, for example, ends in the ServerApiCommonError below.
    if (status == 200) {
        QByteArray replyBody = bounded.takeBody();
        if (logged)
            qCDebug(lcApi).noquote() << statusLine("success");
        co_return replyBody;
    }
    // Malformed UTF-8 becomes replacement characters rather than a failure; a long body is cut.
    const QString text = QString::fromUtf8(bounded.takeBody());
    if (logged)
        qCDebug(lcApi).noquote() << statusLine("failed") + QStringLiteral(", responseText: ") + text;
    throw ServerApiCommonError(status, text);
}

} // namespace tavrimo
