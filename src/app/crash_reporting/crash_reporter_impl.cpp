/*
 * Turns errors into events that are stored on disk first and posted afterwards, so an event
 * outlives a lost connection. capture() copies what it needs from the exception on the calling
 * thread; record() then runs on the reporter's own thread, adds user and breadcrumbs, writes the
 * outbox and starts flush(), which posts file by file through send(). Breadcrumbs and user are
 * touched only through onOwnThread(), so they need no lock. The reporter may be destroyed while a
 * post is under way, so flush() and send() check m_alive before touching members again.
 */
#include "crash_reporting/crash_reporter_impl.h"

#include "common/logging/log_categories.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QCoroSignal>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QThread>
#include <QUuid>

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace tavrimo {

namespace {

QString typeName(const std::exception &error)
{
    // The reference is polymorphic, so typeid yields the type actually thrown:
    // "St13runtime_error", which demangles to "std::runtime_error". If demangling fails, the
    // mangled name is reported.
    const char *mangled = typeid(error).name();
    int status = 0;
    char *demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const QString name = QString::fromLatin1(status == 0 && demangled ? demangled : mangled);
    // __cxa_demangle allocates the buffer with malloc, so it must go back through free, and only
    // after the QString has copied it.
    std::free(demangled);
    return name;
}

} // namespace

CrashReporterImpl::CrashReporterImpl(QString outboxFolder, std::chrono::milliseconds transferTimeout, QObject *parent)
    : QObject(parent),
      m_outbox(std::move(outboxFolder)),
      m_transferTimeout(transferTimeout)
{
}

CrashReporterImpl::~CrashReporterImpl()
{
    *m_alive = false;
}

QCoro::Task<> CrashReporterImpl::start(QString endpoint, std::function<QCoro::Task<>()> runner)
{
    // Has to be set before flush(), which returns at once without an endpoint.
    m_endpoint = CrashEndpoint::parse(endpoint);
    // The address holds the key: it is never printed.
    if (!m_endpoint)
        qCWarning(lcCrash, "crash reporting: the endpoint is not a valid reporting address; events stay in the outbox");
    // Not awaited: the runner starts without waiting for old events to be sent. Dropping the task
    // does not stop the coroutine.
    auto leftovers = flush();
    return runCapturing(std::move(runner));
}

void CrashReporterImpl::onOwnThread(std::function<void()> work)
{
    // On the reporter's thread the work is done before this returns, so an error captured there is
    // already on disk when capture() ends. From other threads it waits for the event loop.
    if (QThread::currentThread() == thread())
        work();
    else
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

void CrashReporterImpl::addBreadcrumb(QString message, QString category, QVariantMap data, QString type)
{
    // The time is taken here, not in the queued work, so a delayed event loop does not shift it.
    CrashBreadcrumb crumb{QDateTime::currentDateTimeUtc(), std::move(message), std::move(category), std::move(data),
                          std::move(type)};
    onOwnThread([this, crumb = std::move(crumb)] {
        m_breadcrumbs.push_back(crumb);
        // With 100 kept, the 101st breadcrumb pushes out the oldest.
        while (m_breadcrumbs.size() > kMaxBreadcrumbs)
            m_breadcrumbs.pop_front();
    });
}

void CrashReporterImpl::setUserId(QString userId)
{
    onOwnThread([this, userId = std::move(userId)] { m_userId = userId; });
}

void CrashReporterImpl::clearUser()
{
    onOwnThread([this] { m_userId.reset(); });
}

void CrashReporterImpl::capture(const std::exception &error, QVariantMap context)
{
    // Everything is copied out of `error` now, because the exception may be gone by the time
    // queued work runs.
    CrashEvent event;
    // Id128 gives 32 hex digits without braces or dashes.
    event.id = QUuid::createUuid().toString(QUuid::Id128);
    event.timestamp = QDateTime::currentDateTimeUtc();
    event.errorType = typeName(error);
    event.errorMessage = QString::fromUtf8(error.what());
    event.context = std::move(context);
    onOwnThread([this, event = std::move(event)]() mutable { record(std::move(event)); });
}

void CrashReporterImpl::record(CrashEvent event)
{
    event.userId = m_userId;
    event.breadcrumbs = QList<CrashBreadcrumb>(m_breadcrumbs.cbegin(), m_breadcrumbs.cend());
    // Only stored events are ever posted, so one that cannot be written is logged and lost.
    const QString error = m_outbox.add(event.id, event.toJson());
    if (!error.isEmpty()) {
        qCWarning(lcCrash, "crash reporting: %s", qPrintable(error));
        return;
    }
    auto sending = flush();
}

QCoro::Task<> CrashReporterImpl::flush()
{
    // Only one pass runs at a time, otherwise two could post the same file twice. A second caller
    // asks for another pass, which picks up files added after the running one listed the outbox.
    if (m_flushing) {
        m_flushAgain = true;
        auto idle = qCoro(this, &CrashReporterImpl::outboxIdle);
        co_await idle;
        co_return;
    }
    if (!m_endpoint)
        co_return;

    // The coroutine's own share of the flag stays readable after the reporter is gone; reading
    // m_alive itself would not.
    const std::shared_ptr<bool> alive = m_alive;
    m_flushing = true;
    bool refused = false;
    do {
        m_flushAgain = false;
        const QStringList pending = m_outbox.pending();
        for (const QString &file : pending) {
            const QByteArray body = m_outbox.read(file);
            if (QJsonDocument::fromJson(body).isNull()) {
                qCWarning(lcCrash, "crash reporting: skipping the unreadable outbox event %s", qPrintable(file));
                // The file stays in place but does not hold up the events after it.
                continue;
            }
            auto sending = send(body);
            const bool accepted = co_await std::move(sending);
            if (!*alive)
                co_return;
            if (!accepted) {
                refused = true;
                break;
            }
            // Removed only after acceptance: if the program ends between the post and this line,
            // the event is sent again rather than lost.
            m_outbox.remove(file);
        }
    } while (m_flushAgain && !refused);
    // Cleared before the signal, so a caller woken by outboxIdle can start a new pass. A refusal
    // also ends here, even if another pass was asked for; the files wait for the next flush().
    m_flushing = false;
    emit outboxIdle();
}

QCoro::Task<bool> CrashReporterImpl::send(QByteArray body)
{
    QNetworkRequest request(m_endpoint->storeUrl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("X-Report-Auth",
                         "key=" + m_endpoint->publicKey.toLatin1() + ", client=tavrimo/"
                             + QCoreApplication::applicationVersion().toLatin1());
    // A redirect is not followed, so the key goes nowhere but the configured address. A 302
    // arrives as status 302 and counts as a refusal below.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(int(m_transferTimeout.count()));

    const std::shared_ptr<bool> alive = m_alive;
    QNetworkReply *reply = m_network.post(request, body);
    co_await reply;
    if (!*alive)
        co_return false;
    reply->deleteLater();
    // Without any HTTP answer the attribute is invalid and converts to 0, which the range check
    // refuses.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        qCWarning(lcCrash, "crash reporting: the reporting host did not take the event (status %d, %s)", status,
                  qPrintable(reply->errorString()));
        co_return false;
    }
    co_return true;
}

} // namespace tavrimo

#include "moc_crash_reporter_impl.cpp"
