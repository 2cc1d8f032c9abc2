/*
 * Drives PracticeDocumentViewerCubit with a fake sharer, without a page or a network. The usual
 * path is init, which downloads the file, then the viewer's callbacks for page count and current
 * page, then share. The fake can hold a download or a share until it is released, which lets the
 * tests close the cubit, destroy it or call it again in the middle of an operation.
 */
#include "data/web/web_service_errors.h"
#include "practice/fake_practice_document_sharer.h"
#include "practice/screens/documents/practice_document_viewer_cubit.h"
#include "support/await.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavrimo;
using namespace testing_support;

namespace {

const QString kUrl = QStringLiteral("https://docs.example.ru/passport_11.pdf");
const QString kTitle = QStringLiteral("Паспорт станции 11");

// The cubit takes ownership of the fake; the raw pointer kept beside it lets a test configure and
// inspect the fake while the cubit lives.
class PracticeDocumentViewerCubitTest : public ::testing::Test {
protected:
    PracticeDocumentViewerCubitTest()
    {
        auto owned = std::make_unique<FakePracticeDocumentSharer>();
        sharer = owned.get();
        cubit = std::make_unique<PracticeDocumentViewerCubit>(std::move(owned), kUrl, kTitle);
    }

    // Brings the cubit to the state where a file is present. The assertion inside ends just this
    // helper, not the test that called it.
    void downloaded()
    {
        await(cubit->init());
        ASSERT_EQ(cubit->state().file, sharer->file);
    }

    FakePracticeDocumentSharer *sharer;
    std::unique_ptr<PracticeDocumentViewerCubit> cubit;
};

TEST_F(PracticeDocumentViewerCubitTest, DownloadsOnceWithTheTitleAndShowsTheFile)
{
    EXPECT_FALSE(cubit->canShare()) << "nothing to share before the download";
    await(cubit->init());
    // The second init must not ask the sharer again, hence the single download expected below.
    await(cubit->init());

    ASSERT_EQ(sharer->downloads.size(), 1u);
    EXPECT_EQ(sharer->downloads[0].title, kTitle);
    EXPECT_EQ(sharer->downloads[0].url, kUrl);
    EXPECT_EQ(cubit->fileUrl(), QUrl::fromLocalFile(sharer->file));
    EXPECT_TRUE(cubit->canShare());
    EXPECT_EQ(cubit->error(), QString());
}

TEST_F(PracticeDocumentViewerCubitTest, DownloadFailuresShowTheirMessage)
{
    // The first two errors have messages of their own; a server error and a refused address share
    // the general one.
    const std::pair<std::exception_ptr, QString> cases[] = {
        {std::make_exception_ptr(NoInternetConnectionException()), QStringLiteral("Нет подключения к интернету")},
        {std::make_exception_ptr(ResourceNotFoundException()), QStringLiteral("Файл не найден")},
        {std::make_exception_ptr(ContentServerException(503)), QStringLiteral("Не удалось открыть документ")},
        {std::make_exception_ptr(InvalidDocumentAddressException(QStringLiteral("file:///etc/passwd"))),
         QStringLiteral("Не удалось открыть документ")},
    };
    for (const auto &[error, message] : cases) {
        auto owned = std::make_unique<FakePracticeDocumentSharer>();
        // Has to be set before the fake is moved into the cubit, because no pointer to it is kept
        // here.
        owned->downloadError = error;
        PracticeDocumentViewerCubit failing(std::move(owned), kUrl, kTitle);
        await(failing.init());
        EXPECT_EQ(failing.error(), message);
        EXPECT_EQ(failing.fileUrl(), QUrl());
        EXPECT_FALSE(failing.canShare());
    }
}

TEST_F(PracticeDocumentViewerCubitTest, ADownloadThatEndsAfterThePageLeftChangesNothing)
{
    sharer->holdDownloads = true;
    // The task starts running when it is called, so the held download is already under way when
    // close comes. It is awaited after the release; awaiting it earlier would block.
    auto loading = cubit->init();
    cubit->close();
    sharer->releaseDownloads();
    await(std::move(loading));
    EXPECT_FALSE(cubit->state().file);

    // Nor does one that ends after the holder is gone.
    auto owned = std::make_unique<FakePracticeDocumentSharer>();
    owned->holdDownloads = true;
    auto *outliving = owned.get();
    // The fake is used again after gone.reset(), so it has to outlive its holder for as long as
    // the download is pending. Nothing is compared at the end: the test passes if the orphaned
    // task finishes without touching the destroyed cubit.
    auto gone = std::make_unique<PracticeDocumentViewerCubit>(std::move(owned), kUrl, kTitle);
    auto orphan = gone->init();
    gone.reset();
    outliving->releaseDownloads();
    await(std::move(orphan));
}

TEST_F(PracticeDocumentViewerCubitTest, FollowsTheViewerAndARenderFailureReplacesTheDocument)
{
    downloaded();
    // The viewer can report -1 while it has no document yet; the count keeps that value, but the
    // current page stays at 0.
    cubit->onPagesRendered(-1);
    cubit->onPageChanged(-1);
    EXPECT_EQ(cubit->totalPages(), -1) << "no count yet";
    EXPECT_EQ(cubit->currentPage(), 0);

    cubit->onPagesRendered(7);
    cubit->onPageChanged(3);
    EXPECT_EQ(cubit->totalPages(), 7);
    EXPECT_EQ(cubit->currentPage(), 3);

    // The error appears although the download itself succeeded, so the message covers both kinds
    // of failure.
    cubit->onPdfRenderError();
    EXPECT_EQ(cubit->error(), QStringLiteral("Не удалось открыть документ"));

    // Callbacks that arrive after close are ignored: the page stays at 3 and does not become 5.
    cubit->close();
    cubit->onPageChanged(5);
    EXPECT_EQ(cubit->currentPage(), 3);
}

TEST_F(PracticeDocumentViewerCubitTest, SharesTheFileWithTheTitleAndOneShareAtATime)
{
    downloaded();
    sharer->holdShares = true;
    const QRectF origin(10, 20, 48, 48);

    auto sharing = cubit->share(origin);
    EXPECT_FALSE(cubit->canShare()) << "the button is off while a share runs";
    // Has to return at once. If it reached the sharer it would be held as well, and the release
    // comes only after this line.
    await(cubit->share(std::nullopt)); // a second tap meanwhile
    sharer->releaseShares();
    await(std::move(sharing));

    ASSERT_EQ(sharer->shares.size(), 1u);
    EXPECT_EQ(sharer->shares[0].filePath, sharer->file);
    EXPECT_EQ(sharer->shares[0].origin, origin);
    EXPECT_EQ(sharer->shares[0].subject, kTitle);
    EXPECT_TRUE(cubit->canShare());
    EXPECT_EQ(cubit->shareError(), QString());
}

TEST_F(PracticeDocumentViewerCubitTest, EachFailedShareShowsItsMessageOnceAndTheFileStays)
{
    downloaded();
    sharer->shareError = std::make_exception_ptr(std::runtime_error("no file manager"));
    // How often the message appeared, as the page's snack bar sees it.
    int shown = 0;
    QString last;
    // Counts a message when it differs from the last one seen, so other state changes during the
    // same message add nothing. Both attempts give the same text, so a total of 2 requires the
    // message to be emptied in between: empty, text (1), empty, text (2).
    QObject::connect(cubit.get(), &StateHolderBase::stateChanged, cubit.get(), [&] {
        if (!cubit->shareError().isEmpty() && cubit->shareError() != last)
            ++shown;
        last = cubit->shareError();
    });

    for (int attempt = 0; attempt < 2; ++attempt) {
        await(cubit->share(std::nullopt));
        // The file was saved all the same: the message says where it lies.
        EXPECT_EQ(cubit->shareError(),
                  QStringLiteral("Не удалось поделиться файлом. Файл сохранён: %1")
                      .arg(QDir::toNativeSeparators(sharer->file)));
        // Runs the event loop until the cubit has emptied the message by itself; no call here
        // clears it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return cubit->shareError().isEmpty(); }));
        EXPECT_TRUE(cubit->canShare()) << "the file can be shared again";
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(sharer->shares.size(), 2u);
}

TEST_F(PracticeDocumentViewerCubitTest, NoShareBeforeTheDownloadOrAfterClosing)
{
    // Without a file, share returns without reaching the sharer. The second half repeats this with
    // a file present but the cubit closed.
    await(cubit->share(std::nullopt));
    EXPECT_TRUE(sharer->shares.empty());

    downloaded();
    cubit->close();
    await(cubit->share(std::nullopt));
    EXPECT_TRUE(sharer->shares.empty());
}

} // namespace
