/*
 * Downloads a document and then passes the file to the sharer, returning the message to show to
 * the user. An empty result means there is nothing to say: either the file was shared or the work
 * was stopped, and the caller cannot tell these apart from it.
 */
#include "practice/screens/stations/practice_document_download.h"

#include "common/async/stop_request.h"
#include "common/logging/log_categories.h"
#include "data/web/web_service_errors.h"
#include "practice/screens/documents/practice_document_sharer.h"
#include "practice/screens/documents/saved_file_message.h"

#include <QPointer>

namespace tavrimo {

QCoro::Task<std::optional<QString>> downloadAndShareDocument(PracticeDocumentSharer &sharer, QString title, QString url,
                                                             std::optional<QRectF> origin, const StopRequest *stop)
{
    // The stop request may be deleted during the download, so it is watched through a guarded
    // pointer. One that is null or gone counts as not requested.
    const QPointer<const StopRequest> stopping(stop);
    QString file;
    try {
        auto downloading = sharer.download(title, url, stop);
        file = co_await std::move(downloading);
    } catch (const StoppedOnRequest &) {
        co_return std::nullopt;
    } catch (const NoInternetConnectionException &) {
        co_return QStringLiteral("Нет подключения к интернету");
    } catch (const ResourceNotFoundException &) {
        co_return QStringLiteral("Файл не найден");
    } catch (const std::exception &error) {
        qCWarning(lcPractice) << "Downloading a practice document:" << error.what();
        co_return QStringLiteral("Не удалось скачать файл");
    }
    // A stop can also arrive when the download has already finished; the file is then not shared.
    if (stopping && stopping->requested())
        co_return std::nullopt;
    // Kept apart from the download so that a failure here is not reported as a failed download.
    try {
        auto sharing = sharer.share(file, origin, title);
        co_await std::move(sharing);
    } catch (const std::exception &error) {
        // The download itself went well: the user can still open the file from where it lies.
        qCWarning(lcPractice) << "Showing a downloaded practice document:" << error.what();
        co_return savedFileMessage(file);
    }
    co_return std::nullopt;
}

} // namespace tavrimo
