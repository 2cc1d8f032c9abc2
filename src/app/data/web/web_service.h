#pragma once

#include "data/web/app_settings.h"
#include "domain/entities/course_id.h"

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QUrl>
#include <chrono>

namespace tavrimo {

class Network;
class StopRequest;
class TrustedRoots;

// Fetches the content files from the content storage, still encrypted. Sends no header, token or
// device id. Every download first checks the connection (NoInternetConnectionException, nothing
// sent) and waits for the trusted roots, then GETs the file through a client made for that one request: 404 raises
// ResourceNotFoundException, any other status outside 2xx ContentServerException, a broken or
// stalled transfer, or one still running at the deadline, ContentTransferException.
class WebService {
public:
    static constexpr std::chrono::milliseconds kDefaultTransferTimeout{30'000};
    static constexpr std::chrono::milliseconds kDefaultDeadline{600'000};

    // `transferTimeout` aborts a transfer that moves no data for that long; `deadline` aborts
    // any transfer still running after it.
    WebService(AppSettings settings, const Network &network, const TrustedRoots &trustedRoots,
               std::chrono::milliseconds transferTimeout = kDefaultTransferTimeout,
               std::chrono::milliseconds deadline = kDefaultDeadline);

    QCoro::Task<QByteArray> getSectionsData() const;
    QCoro::Task<QByteArray> downloadCourseData(QString fileName) const;
    QCoro::Task<QByteArray> getPracticeIndex(CourseId courseId) const;
    QCoro::Task<QByteArray> getPracticeData(CourseId courseId) const;
    QCoro::Task<QByteArray> getMultiCasesIndex(CourseId courseId) const;
    QCoro::Task<QByteArray> getMultiCasesData(CourseId courseId) const;
    // A document whose address came with the content. Only http and https addresses with a host are
    // fetched (InvalidDocumentAddressException before anything is sent): never a local file. A `stop` request ends it
    // at once with StoppedOnRequest.
    QCoro::Task<QByteArray> downloadDocument(QUrl url, const StopRequest *stop = nullptr) const;

private:
    QString resolveTasksUrl(const CourseId &courseId) const;
    QCoro::Task<QByteArray> download(QString address, const StopRequest *stop = nullptr) const;

    AppSettings m_settings;
    const Network &m_network;
    const TrustedRoots &m_trustedRoots;
    std::chrono::milliseconds m_transferTimeout;
    std::chrono::milliseconds m_deadline;
    // Owns every transfer's client: a transfer still running when the service goes is dropped with it, and its
    // reply resumes no one.
    mutable QObject m_transfers;
};

} // namespace tavrimo
