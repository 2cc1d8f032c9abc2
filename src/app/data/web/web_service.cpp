/*
 * Builds the address of each content file and fetches it through one shared coroutine, `download`.
 * That coroutine checks the connection, waits for the trusted roots, sends the GET and turns the
 * outcome into the body or a typed exception. It can be suspended while the service or the stop
 * request is destroyed, so it watches both through guarded pointers and looks at them again after
 * waiting.
 */
#include "data/web/web_service.h"

#include "common/async/left_suspended.h"
#include "common/async/stop_request.h"
#include "data/web/bounded_reply.h"
#include "data/web/delete_later.h"
#include "data/web/network.h"
#include "data/web/reply_finished.h"
#include "data/web/trusted_roots.h"
#include "data/web/url_segment.h"
#include "data/web/web_service_errors.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <memory>

namespace tavrimo {

namespace {

// Only the segment is encoded; `root` is taken as it stands. With the id "a b" the result is the
// root followed by "/a%20b".
QString path(const QString &root, const QString &segment)
{
    return root + u'/' + encodeUrlSegment(segment);
}

} // namespace

WebService::WebService(AppSettings settings, const Network &network, const TrustedRoots &trustedRoots,
                       std::chrono::milliseconds transferTimeout, std::chrono::milliseconds deadline)
    : m_settings(std::move(settings)),
      m_network(network),
      m_trustedRoots(trustedRoots),
      m_transferTimeout(transferTimeout),
      m_deadline(deadline)
{
}

QCoro::Task<QByteArray> WebService::getSectionsData() const
{
    auto task = download(m_settings.velmoraUrl() + QStringLiteral("/main_map.bin"));
    co_return co_await std::move(task);
}

QCoro::Task<QByteArray> WebService::downloadCourseData(QString fileName) const
{
    // A bad file name throws here, before the connection is checked, and reaches the caller
    // through the returned task.
    auto task = download(path(m_settings.velmoraUrl(), fileName));
    co_return co_await std::move(task);
}

QCoro::Task<QByteArray> WebService::getPracticeIndex(CourseId courseId) const
{
    auto task = download(path(m_settings.practiceUrl(), courseId.id) + QStringLiteral("/index.bin"));
    co_return co_await std::move(task);
}

QCoro::Task<QByteArray> WebService::getPracticeData(CourseId courseId) const
{
    auto task = download(path(m_settings.practiceUrl(), courseId.id) + QStringLiteral("/data.bin"));
    co_return co_await std::move(task);
}

QCoro::Task<QByteArray> WebService::getMultiCasesIndex(CourseId courseId) const
{
    auto task = download(resolveTasksUrl(courseId) + QStringLiteral("/index.bin"));
    co_return co_await std::move(task);
}

QCoro::Task<QByteArray> WebService::getMultiCasesData(CourseId courseId) const
{
    auto task = download(resolveTasksUrl(courseId) + QStringLiteral("/data.bin"));
    co_return co_await std::move(task);
}

QCoro::Task<QByteArray> WebService::downloadDocument(QUrl url, const StopRequest *stop) const
{
    // Checked before `download`, since the network manager would also open other schemes such as
    // "file:". A relative address has an empty scheme and is refused as well.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"https" && scheme != u"http") || url.host().isEmpty())
        throw InvalidDocumentAddressException(url.toString());
    auto task = download(url.toString(QUrl::FullyEncoded), stop);
    co_return co_await std::move(task);
}

QString WebService::resolveTasksUrl(const CourseId &courseId) const
{
    return path(m_settings.tasksUrl(), courseId.id);
}

// `address` is taken by value because it is read only after two suspensions, when a caller's
// temporary would be gone.
QCoro::Task<QByteArray> WebService::download(QString address, const StopRequest *stop) const
{
    // Becomes null if the stop request is destroyed first; the download then carries on as one
    // that cannot be stopped.
    const QPointer<const StopRequest> stopping(stop);
    // The connection check and the roots may answer after this service is gone (its session ended meanwhile):
    // then nothing of it, nor of whoever waits for the download, is touched again.
    const QPointer<const QObject> alive(&m_transfers);
    auto check = m_network.checkInternetConnection();
    const bool connected = co_await std::move(check);
    // Comes before any use of a member: `m_trustedRoots` below would be read from a destroyed
    // service.
    if (!alive)
        co_await LeftSuspended{};
    if (!connected)
        throw NoInternetConnectionException();
    auto trusting = m_trustedRoots.configuration();
    const QSslConfiguration trusted = co_await std::move(trusting);
    if (!alive)
        co_await LeftSuspended{};
    // A stop made during the two waits above ends the download here, before anything is sent.
    if (stopping && stopping->requested())
        throw StoppedOnRequest();

    // Being a child of `m_transfers`, the client goes with the service even if this coroutine
    // never resumes.
    std::unique_ptr<QNetworkAccessManager, DeleteLater> manager(new QNetworkAccessManager(&m_transfers));
    QNetworkRequest request(QUrl(address, QUrl::StrictMode));
    request.setSslConfiguration(trusted);
    request.setTransferTimeout(int(m_transferTimeout.count()));
    QNetworkReply *reply = manager->get(request); // owned by the manager
    // Declared after the manager, so it is destroyed first, while the reply it watches still
    // exists.
    BoundedReply bounded(reply, {m_deadline});
    if (stopping)
        // Queued: whoever asks to stop is not resumed into the end of this download from inside its own call.
        QObject::connect(stopping, &StopRequest::stopRequested, reply, &QNetworkReply::abort, Qt::QueuedConnection);
    co_await ReplyFinished(*reply);
    // Looked at before the reply's own error, because `abort` reports OperationCanceledError,
    // which would otherwise be told as a timeout below.
    if (stopping && stopping->requested())
        throw StoppedOnRequest();

    // The status goes before `error()`, since Qt reports a 404 as an error too and the distinct
    // exception would be lost. It is invalid when no HTTP answer came, as after a failed
    // connection; the checks below then decide.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        const int code = status.toInt();
        if (code == 404)
            throw ResourceNotFoundException();
        // 206 passes, while 304 raises ContentServerException with 304.
        if (code < 200 || code > 299)
            throw ContentServerException(code);
    }
    // A good status does not end the checks: a transfer may answer 200 and still break off or run
    // out of time.
    if (bounded.breach() == BoundedReply::Breach::deadline)
        throw ContentTransferException(QStringLiteral("загрузка не закончилась вовремя"));
    if (reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError)
        throw ContentTransferException(QStringLiteral("превышено время ожидания ответа"));
    if (reply->error() != QNetworkReply::NoError)
        throw ContentTransferException(reply->errorString());
    // Reached only without an error, so a partly received body is never returned as content.
    QByteArray body = bounded.takeBody();
    co_return body;
}

} // namespace tavrimo
