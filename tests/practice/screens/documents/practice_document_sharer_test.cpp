/*
 * Runs PracticeDocumentSharerImpl against a local content server and looks at what ends up in a
 * temporary folder, which requests the server saw and which paths reached the file revealer. Most
 * tests put content or a fault on the server, download through the fixture's helper and then read
 * the folder back. The later ones go through downloadAndShareDocument, which joins download and
 * share and returns the message for the user, or nothing when there is none to show.
 */
#include "common/async/stop_request.h"
#include "data/device/file_revealer.h"
#include "data/web/web_service_errors.h"
#include "fake_server/content_server_test.h"
#include "practice/screens/documents/practice_document_sharer_impl.h"
#include "practice/screens/stations/practice_document_download.h"
#include "support/await.h"
#include "support/full_disk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

using namespace tavrimo;
using namespace testing_support;

namespace {

const QByteArray kPdf = "%PDF-1.4 the document\n%%EOF\n";

// Stands in for the file manager: it keeps the paths it was asked to show and can be told to fail.
class RecordingFileRevealer final : public FileRevealer {
public:
    QStringList revealed;
    bool fails = false;

    QCoro::Task<> reveal(QString filePath) override
    {
        // The path is recorded before the throw, so a failed attempt is listed too; the test of a
        // document that cannot be shown counts on that.
        revealed.append(filePath);
        // Thrown inside a coroutine, the error is kept in the task and reaches whoever awaits it.
        if (fails)
            throw std::runtime_error("no file manager");
        co_return;
    }
};

// The order of the members matters: folder is computed from cache, and sharer is built from folder
// and revealer, so these have to be declared first. The folder is a path below the temporary
// directory that the fixture does not create itself.
class PracticeDocumentSharerTest : public ContentServerTest {
protected:
    QTemporaryDir cache;
    QString folder = cache.filePath(QStringLiteral("documents"));
    RecordingFileRevealer revealer;
    PracticeDocumentSharerImpl sharer{webService, folder, revealer};

    QString address(const QString &path) const
    {
        return QStringLiteral("https://%1/tavrimo/%2").arg(server.hostAndPort(), path);
    }
    QString download(const QString &title, const QString &url) { return await(sharer.download(title, url, nullptr)); }
    // A file that cannot be opened reads as "(missing)", which a comparison with kPdf reports
    // differently from an empty file.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
};

TEST_F(PracticeDocumentSharerTest, StoresTheDocumentUnderItsNameInAFolderOfTheUserAlone)
{
    content->put("/tavrimo/docs/passport_11.pdf", kPdf, "application/pdf");

    const QString file = download(QStringLiteral("Паспорт станции"), address(QStringLiteral("docs/passport_11.pdf")));

    EXPECT_EQ(file, QDir(folder).filePath(QStringLiteral("passport_11.pdf")));
    EXPECT_EQ(read(file), kPdf);
    // Masks out the owner's bits and expects nothing to remain: 0700 passes, while 0750 would
    // leave the group's read and execute bits.
    EXPECT_EQ(QFileInfo(folder).permissions()
                  & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther | QFile::ExeGroup
                     | QFile::ExeOther),
              QFileDevice::Permissions());
    // An assertion that stops the test, because first() below needs a non-empty list.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().path, "/tavrimo/docs/passport_11.pdf");
}

TEST_F(PracticeDocumentSharerTest, ADownloadOfTheSameNameReplacesTheFileAndLeavesNothingElse)
{
    // The segment "list" has no point, so the name comes from the title and both downloads aim at
    // the same file. The different first body shows whether the second one really replaced it.
    content->put("/tavrimo/docs/list", "old");
    download(QStringLiteral("Перечень станций"), address(QStringLiteral("docs/list")));
    content->put("/tavrimo/docs/list", kPdf);

    const QString file = download(QStringLiteral("Перечень станций"), address(QStringLiteral("docs/list")));

    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("Перечень станций.pdf"));
    EXPECT_EQ(read(file), kPdf);
    // Hidden files are listed as well, so a leftover temporary file with a leading point would
    // show up here.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Перечень станций.pdf")});
}

TEST_F(PracticeDocumentSharerTest, ATitleWithPathPartsStaysInsideTheFolder)
{
    content->put("/tavrimo/docs/doc", kPdf);

    const QString file = download(QStringLiteral("../../станции/паспорт"), address(QStringLiteral("docs/doc")));

    EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(folder).absoluteFilePath());
    EXPECT_EQ(read(file), kPdf);
    // A file written one level above the documents folder would appear in this listing next to
    // "documents".
    EXPECT_EQ(QDir(cache.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("documents")});
}

TEST_F(PracticeDocumentSharerTest, FailuresStoreNothing)
{
    content->put("/tavrimo/docs/a.pdf", kPdf);
    // One row: arrange prepares the server, url is what gets downloaded, and expectError checks
    // the type of the exception that came out.
    struct FailureCase {
        const char *what;
        std::function<void()> arrange;
        QString url;
        std::function<void(const std::exception_ptr &)> expectError;
    };
    // EXPECT_THROW needs a type, so an exception object is passed just to deduce one. Its value is
    // not compared: ContentServerException(500) checks the class, not the status 500.
    const auto expect = [](auto type) {
        return [](const std::exception_ptr &error) { EXPECT_THROW(std::rethrow_exception(error), decltype(type)); };
    };
    const FailureCase cases[] = {
        {"missing on the server", [] {}, address(QStringLiteral("docs/missing.pdf")),
         expect(ResourceNotFoundException())},
        {"a server error", [&] { server.setFault("/tavrimo/docs", {ServerFault::Kind::ServerErrorPage}); },
         address(QStringLiteral("docs/a.pdf")), expect(ContentServerException(500))},
        {"a transfer cut short", [&] { server.setFault("/tavrimo/docs", {ServerFault::Kind::Truncated}); },
         address(QStringLiteral("docs/a.pdf")), expect(ContentTransferException(QString()))},
        {"a local file", [] {}, QStringLiteral("file:///etc/passwd"), expect(InvalidDocumentAddressException({}))},
        {"another scheme", [] {}, QStringLiteral("ftp://127.0.0.1/a.pdf"), expect(InvalidDocumentAddressException({}))},
        {"no address at all", [] {}, QString(), expect(InvalidDocumentAddressException({}))},
    };
    for (const FailureCase &c : cases) {
        // Faults stay on the server until they are cleared, so this comes before arrange;
        // otherwise one row's fault could decide the result of the next.
        server.clearFaults();
        c.arrange();
        std::exception_ptr error;
        try {
            download(QStringLiteral("Паспорт"), c.url);
        } catch (...) {
            error = std::current_exception();
        }
        // Has to stop the test when nothing was thrown, since std::rethrow_exception must not be
        // given a null pointer.
        ASSERT_TRUE(error) << c.what;
        c.expectError(error);
        // The folder may have been created by the time the download failed, but it has to be
        // empty.
        EXPECT_FALSE(QFileInfo::exists(folder) && !QDir(folder).isEmpty()) << c.what;
    }
}

TEST_F(PracticeDocumentSharerTest, WithoutConnectionNothingIsAskedOrStored)
{
    // Builds a second chain of network, service and sharer whose lookup reports no connection,
    // while the content server itself stays up. An empty request list therefore means that nothing
    // was sent, not that nobody could answer.
    const Network offline(settings, timers, offlineLookup());
    const WebService service(settings, offline, trustedRoots);
    PracticeDocumentSharerImpl offlineSharer(service, folder, revealer);
    content->put("/tavrimo/docs/a.pdf", kPdf);

    EXPECT_THROW(await(offlineSharer.download(QStringLiteral("Т"), address(QStringLiteral("docs/a.pdf")), nullptr)),
                 NoInternetConnectionException);
    EXPECT_TRUE(server.requests().isEmpty());
    // Stricter than for the other failures: here not even the folder may be created.
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(PracticeDocumentSharerTest, AFullDiskKeepsTheEarlierDownload)
{
    content->put("/tavrimo/docs/a.pdf", kPdf);
    const QString file = download(QStringLiteral("Т"), address(QStringLiteral("docs/a.pdf")));
    // The new body differs from kPdf in both length and content, so a partly overwritten file
    // could not pass for the old one.
    content->put("/tavrimo/docs/a.pdf", QByteArray(4096, 'x'));

    {
        // The block limits the full disk to the second download; the checks after it run under
        // normal conditions.
        const FullDisk full;
        EXPECT_ANY_THROW(download(QStringLiteral("Т"), address(QStringLiteral("docs/a.pdf"))));
    }
    EXPECT_EQ(read(file), kPdf);
    // Hidden files count here too, so a half-written temporary file would be noticed.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.pdf")});
}

// A trickling server never stalls and ends only at the overall deadline: a stop ends the download at once, without a
// word and without showing a file. A server that sends nothing for the transfer limit ends it with the download
// error (an impatient service stands for the 30 s limit).
TEST_F(PracticeDocumentSharerTest, AStopEndsATrickleAtOnceAndAStallEndsWithTheDownloadError)
{
    content->put("/tavrimo/docs/a.pdf", kPdf);
    const QString url = address(QStringLiteral("docs/a.pdf"));

    server.setFault("/tavrimo/docs", ServerFault::trickle(std::chrono::milliseconds(500)));
    StopRequest stop;
    // The stop object is also the timer's context, so the callback cannot run once stop has been
    // destroyed.
    QTimer::singleShot(1'200, &stop, [&stop] { stop.request(); });
    QElapsedTimer stopwatch;
    stopwatch.start();
    EXPECT_EQ(await(downloadAndShareDocument(sharer, QStringLiteral("Паспорт"), url, std::nullopt, &stop)),
              std::nullopt);
    // The stop comes after 1.2 s, which leaves a slow machine about 3.8 s to finish before this
    // fails.
    EXPECT_LT(stopwatch.elapsed(), 5'000) << "the trickle ran on after the stop";
    EXPECT_TRUE(revealer.revealed.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder) && !QDir(folder).isEmpty());

    server.setFault("/tavrimo/docs", {ServerFault::Kind::Stall});
    const WebService impatient(settings, network, trustedRoots, std::chrono::milliseconds(300));
    PracticeDocumentSharerImpl impatientSharer(impatient, folder, revealer);
    // Nobody requests this stop, so the download can end only through the 300 ms limit, and that
    // end has to produce a message where the stop above produced none.
    StopRequest unused;
    EXPECT_EQ(await(downloadAndShareDocument(impatientSharer, QStringLiteral("Паспорт"), url, std::nullopt, &unused)),
              QStringLiteral("Не удалось скачать файл"));
    EXPECT_TRUE(revealer.revealed.isEmpty());
}

TEST_F(PracticeDocumentSharerTest, SharingShowsTheFileAndReportsAFileManagerThatFailed)
{
    // The file is never created: share passes the path on to the revealer, and that path is what
    // is compared.
    const QString file = cache.filePath(QStringLiteral("a.pdf"));
    await(sharer.share(file, QRectF(1, 2, 30, 30), QStringLiteral("Паспорт")));
    EXPECT_EQ(revealer.revealed, QStringList{file});

    revealer.fails = true;
    // The revealer's exception has to come out of share; downloadAndShareDocument depends on it to
    // tell a saved file from a shown one.
    EXPECT_ANY_THROW(await(sharer.share(file, std::nullopt, QStringLiteral("Паспорт"))));
}

// A download is not a failure because the file manager would not show it: the user is told where the file is.
TEST_F(PracticeDocumentSharerTest, ADocumentTheFileManagerCannotShowIsToldSavedWhereItLies)
{
    content->put("/tavrimo/docs/a.pdf", kPdf);
    revealer.fails = true;
    StopRequest stop;

    const std::optional<QString> message = await(downloadAndShareDocument(
        sharer, QStringLiteral("Паспорт"), address(QStringLiteral("docs/a.pdf")), std::nullopt, &stop));

    const QString file = QDir(folder).filePath(QStringLiteral("a.pdf"));
    // The message carries the full path, and the checks below confirm that the document is really
    // there and that showing it was tried.
    EXPECT_EQ(message, QStringLiteral("Файл сохранён: ") + file);
    EXPECT_EQ(revealer.revealed, QStringList{file});
    EXPECT_EQ(read(file), kPdf);
}

} // namespace
