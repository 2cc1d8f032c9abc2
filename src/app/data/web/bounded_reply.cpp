#include "data/web/bounded_reply.h"

#include <QNetworkRequest>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace tavrimo {

BoundedReply::BoundedReply(QNetworkReply *reply, Limits limits) : m_reply(reply), m_limits(limits)
{
    // The timer belongs to the reply: the awaiting coroutine, and this object with it, may end
    // inside the timer's own signal.
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this] { abortFor(Breach::deadline); });
    connect(reply, &QNetworkReply::finished, deadline, &QTimer::stop);
    deadline->start(m_limits.deadline);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        // An announced length over the cap ends the transfer before any of it arrives.
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (successStatus() && length.isValid() && length.toLongLong() > m_limits.maxBodyBytes)
            abortFor(Breach::tooLarge);
    });
    connect(reply, &QNetworkReply::readyRead, this, &BoundedReply::collect);
}

bool BoundedReply::successStatus() const
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status <= 299;
}

void BoundedReply::collect()
{
    if (m_breach != Breach::none || m_errorBodyCut)
        return;
    const qint64 cap = successStatus() ? m_limits.maxBodyBytes : m_limits.maxErrorBodyBytes;
    const qint64 room = std::max<qint64>(cap - m_body.size(), 0);
    m_body += m_reply->read(std::min(room, m_reply->bytesAvailable()));
    if (m_reply->bytesAvailable() == 0)
        return;
    // More than the cap has arrived.
    if (successStatus()) {
        m_body.clear();
        abortFor(Breach::tooLarge);
    } else {
        m_errorBodyCut = true;
        m_reply->abort();
    }
}

void BoundedReply::abortFor(Breach breach)
{
    if (m_reply->isFinished())
        return;
    m_breach = breach;
    m_reply->abort();
}

QByteArray BoundedReply::takeBody()
{
    collect();
    return std::exchange(m_body, {});
}

bool isTransportFailure(QNetworkReply::NetworkError error, int status)
{
    if (error == QNetworkReply::NoError)
        return false;
    if (status >= 200 && status <= 299)
        return true;
    // Qt files a 400 under the protocol errors; it is still the server's answer.
    const bool httpStatus = (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
        || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError)
        || (error == QNetworkReply::ProtocolInvalidOperationError && status == 400);
    const bool redirectNotFollowed =
        error == QNetworkReply::InsecureRedirectError || error == QNetworkReply::TooManyRedirectsError;
    return !httpStatus && !redirectNotFollowed;
}

} // namespace tavrimo
