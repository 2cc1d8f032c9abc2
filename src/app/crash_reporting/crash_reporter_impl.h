#pragma once

#include "crash_reporting/crash_endpoint.h"
#include "crash_reporting/crash_event.h"
#include "crash_reporting/crash_outbox.h"
#include "crash_reporting/crash_reporter.h"

#include <QNetworkAccessManager>
#include <QObject>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>

namespace tavrimo {

// Keeps the latest breadcrumbs and the user, writes every captured error to the outbox at once and
// posts the outbox to the reporting host; an event leaves the outbox only once the host accepted it.
// May be told about errors and breadcrumbs from any thread.
class CrashReporterImpl : public QObject, public CrashReporter {
    Q_OBJECT
public:
    static constexpr int kMaxBreadcrumbs = 100;

    explicit CrashReporterImpl(QString outboxFolder,
                               std::chrono::milliseconds transferTimeout = std::chrono::seconds(30),
                               QObject *parent = nullptr);
    ~CrashReporterImpl() override;

    // An endpoint that is not a valid reporting address leaves events in the outbox unsent.
    QCoro::Task<> start(QString endpoint, std::function<QCoro::Task<>()> runner) override;
    void addBreadcrumb(QString message, QString category = {}, QVariantMap data = {},
                       QString type = QStringLiteral("default")) override;
    void setUserId(QString userId) override;
    void clearUser() override;

    // Posts what waits in the outbox, oldest first, stopping at the first refusal. A call while a
    // pass runs waits for that pass and one more.
    QCoro::Task<> flush();

signals:
    void outboxIdle();

protected:
    void capture(const std::exception &error, QVariantMap context) override;

private:
    void onOwnThread(std::function<void()> work);
    void record(CrashEvent event);
    QCoro::Task<bool> send(QByteArray body);

    CrashOutbox m_outbox;
    std::chrono::milliseconds m_transferTimeout;
    QNetworkAccessManager m_network;
    std::optional<CrashEndpoint> m_endpoint;
    std::deque<CrashBreadcrumb> m_breadcrumbs;
    std::optional<QString> m_userId;
    bool m_flushing = false;
    bool m_flushAgain = false;
    // Cleared first on destruction, so a post finishing meanwhile touches nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tavrimo
