/*
 * Downloads a document into the application's folder and shows it to the user through the file
 * manager. download waits for the body before it touches the disk, so a failed fetch creates no
 * folder or file. The path it returns is what share expects.
 */
#include "practice/screens/documents/practice_document_sharer_impl.h"

#include "common/files/write_file_whole.h"
#include "data/device/file_revealer.h"
#include "data/web/web_service.h"
#include "practice/screens/documents/practice_document_file_name.h"

#include <QDir>
#include <stdexcept>

namespace tavrimo {

namespace {

void ensurePrivateFolder(const QString &folder)
{
    constexpr auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QDir dir(folder);
    if (dir.exists())
        return;
    // mkpath makes just the parents; the folder itself is left to mkdir, which is given the
    // owner's permissions for it.
    if (!QDir().mkpath(QFileInfo(folder).absolutePath()) || !dir.mkdir(folder, ownerOnly))
        throw std::runtime_error("Cannot create the documents folder");
}

} // namespace

PracticeDocumentSharerImpl::PracticeDocumentSharerImpl(const WebService &web, QString folder, FileRevealer &revealer)
    : m_web(web),
      m_folder(std::move(folder)),
      m_revealer(revealer)
{
}

QCoro::Task<QString> PracticeDocumentSharerImpl::download(QString title, QString url, const StopRequest *stop)
{
    auto fetching = m_web.downloadDocument(QUrl(url, QUrl::StrictMode), stop);
    const QByteArray body = co_await std::move(fetching);

    ensurePrivateFolder(m_folder);
    const QString path = QDir(m_folder).filePath(practiceDocumentFileName(title, url));
    // The result is an error text, empty on success; throwing it keeps the caller from getting a
    // path to a file that was not written.
    const QString failure = writeFileWhole(path, {body});
    if (!failure.isEmpty())
        throw std::runtime_error(failure.toStdString());
    co_return path;
}

QCoro::Task<> PracticeDocumentSharerImpl::share(QString filePath, std::optional<QRectF>, QString)
{
    // The file manager has no anchor and no subject: it shows the file where it lies.
    auto revealing = m_revealer.reveal(std::move(filePath));
    co_await std::move(revealing);
}

} // namespace tavrimo
