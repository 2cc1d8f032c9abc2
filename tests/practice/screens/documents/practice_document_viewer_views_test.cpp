/*
 * Shows the real viewer page in a window and checks it through what a user would see: indicator
 * text, drawn pixels, focus outline, messages and the state of the share button. The show helper
 * builds a new cubit over the given sharer and loads the page on it. With the real sharer,
 * documents travel from the local content server to a temporary folder and on to the PDF viewer;
 * with the fake one, a test decides when the download ends. Loading and drawing are asynchronous,
 * so the checks poll with settle before they judge.
 */
#include "components/theme/app_colors.h"
#include "fake_server/content_server_test.h"
#include "fake_server/pdf_fixture.h"
#include "no_file_manager.h"
#include "practice/fake_practice_document_sharer.h"
#include "practice/screens/documents/practice_document_sharer_impl.h"
#include "practice/screens/documents/practice_document_viewer_cubit.h"
#include "practice/view_layouts.h"
#include "support/qml_fixture.h"
#include "support/shown_view.h"
#include "support/view_probes.h"

#include <QDir>
#include <QFile>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrimo;
using namespace testing_support;
using practice_testing::kViewLayouts;
using practice_testing::ViewLayout;

namespace {

struct Layout {
    const char *name;
    QSize size;
    bool dark;
};

const Layout kLayouts[] = {
    {"small_light", {800, 600}, false}, {"small_dark", {800, 600}, true},    {"large_light", {1440, 900}, false},
    {"large_dark", {1440, 900}, true},  {"narrow_light", {420, 700}, false},
};

// The viewer page alone in a window, its holder over the real downloader and the fake storage,
// or over a fake sharer where a test needs to hold or fail it.
class PracticeDocumentViewerViewsTest : public ContentServerTest {
protected:
    // The graphics API has to be chosen before the first QQuickWindow exists, so it is set once
    // for the suite and not in a test.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    PracticeDocumentViewerViewsTest()
    {
        // Three pages, which is where the "1 / 3" in the tests comes from.
        content->put("/tavrimo/docs/passport_11.pdf", pdfFixture(3), "application/pdf");
    }

    QString address(const char *path) const
    {
        return QStringLiteral("https://%1/tavrimo/%2").arg(server.hostAndPort(), QLatin1String(path));
    }

    // Replaces whatever was shown before, so item pointers from an earlier call must not be used
    // after it.
    QQuickItem *show(std::unique_ptr<PracticeDocumentSharer> sharer, const QString &url, QSize size = {800, 600},
                     bool dark = false)
    {
        // The old page goes first because it holds a plain pointer to the cubit that the next line
        // destroys.
        shown.root.reset();
        cubit = std::make_unique<PracticeDocumentViewerCubit>(std::move(sharer), url,
                                                              QStringLiteral("Паспорт станции «Базовая сердечно-"
                                                                             "лёгочная реанимация взрослого»"));
        // The page gets the cubit as a plain pointer and the fixture keeps ownership. Its title is
        // passed separately from the longer one the cubit uses.
        return shown.show(engine, *engine.themeAccessor(), "PracticeDocumentViewerPage",
                          {{"cubit", QVariant::fromValue(cubit.get())}, {"title", QStringLiteral("Паспорт станции")}},
                          size, dark);
    }

    std::unique_ptr<PracticeDocumentSharer> realSharer()
    {
        return std::make_unique<PracticeDocumentSharerImpl>(patientWeb, folder.path(), fileManager);
    }

    ::testing::AssertionResult pageIndicatorReads(QQuickItem *page, const QString &text)
    {
        // Keeps the text of the latest poll, so that a failure can say what the indicator showed
        // instead of the expected text.
        QString shownText;
        const bool reads = settle(*shown.window, [&] {
            // Looked up again at each poll, since the indicator may not exist until the document
            // has loaded; until then the text is "(none)".
            QQuickItem *indicator = shownItem(page, QStringLiteral("pageIndicatorText"));
            shownText = indicator ? indicator->property("text").toString() : QStringLiteral("(none)");
            return shownText == text;
        });
        if (reads)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the indicator reads " << shownText.toStdString() << ", state "
                                             << cubit->totalPages() << " pages, error " << cubit->error().toStdString();
    }

    // Whether the viewer has drawn a page: the page's black square shows inside the viewer (no theme colour
    // is that dark).
    bool pageDrawn(QQuickItem *page)
    {
        return settle(*shown.window, [&] {
            QQuickItem *viewer = shownItem(page, QStringLiteral("pdfViewer"));
            if (!viewer)
                return false;
            // The upper half of the viewer in scene coordinates. They are used directly as pixels
            // of the grabbed picture, which fits a device pixel ratio of 1.
            const QRect area = viewer->mapRectToScene(QRectF(0, 0, viewer->width(), viewer->height() / 2)).toRect();
            const QImage picture = shown.window->grabWindow().copy(area);
            int black = 0;
            // Samples every fourth pixel in both directions, one in sixteen. More than 200 dark
            // samples stand for roughly 3200 dark pixels: a square of 60 by 60 gives 15 * 15 = 225
            // and passes, one of 56 by 56 gives 196 and does not.
            for (int y = 0; y < picture.height(); y += 4) {
                for (int x = 0; x < picture.width(); x += 4)
                    black += qGray(picture.pixel(x, y)) < 6;
            }
            return black > 200;
        });
    }

    tavrimo::testing::AppQmlEngine engine;
    // The first secure connection of a busy machine can take longer than the fixture's short limit.
    WebService patientWeb{settings, network, trustedRoots};
    QTemporaryDir folder;
    NoFileManager fileManager;
    std::unique_ptr<PracticeDocumentViewerCubit> cubit;
    // Declared last and so destroyed first: the page is gone before the cubit it points to, and
    // the cubit before the folder and the web service its sharer was built with.
    ShownView shown;
};

TEST_F(PracticeDocumentViewerViewsTest, ADownloadedDocumentIsDrawnPageByPageAndMovesWithTheKeys)
{
    QQuickItem *page = show(realSharer(), address("docs/passport_11.pdf"));
    ASSERT_TRUE(page);

    ASSERT_TRUE(pageIndicatorReads(page, QStringLiteral("1 / 3")));
    EXPECT_TRUE(pageDrawn(page));
    EXPECT_EQ(shownItem(page, QStringLiteral("documentLoading")), nullptr);
    // Drawing the document must not fetch it a second time.
    ASSERT_EQ(server.requests().size(), 1);

    // Tab reaches the pages; Page Down, End and Home move between them.
    QQuickWindow &window = *shown.window;
    QQuickItem *pages = shownItem(page, QStringLiteral("documentPages"));
    ASSERT_TRUE(pages);
    // Key events go to the item with the focus, so the pages need it before the first key is sent.
    ASSERT_TRUE(tabTo(window, pages));
    // Starting from 1, the keys lead to 2, 3 and back to 1. Waiting for the indicator after each
    // key keeps a slow page change from being mixed up with the next one.
    QTest::keyClick(&window, Qt::Key_PageDown);
    EXPECT_TRUE(pageIndicatorReads(page, QStringLiteral("2 / 3")));
    QTest::keyClick(&window, Qt::Key_End);
    EXPECT_TRUE(pageIndicatorReads(page, QStringLiteral("3 / 3")));
    QTest::keyClick(&window, Qt::Key_Home);
    EXPECT_TRUE(pageIndicatorReads(page, QStringLiteral("1 / 3")));
}

TEST_F(PracticeDocumentViewerViewsTest, ThePagesHoldingTheKeyboardAreOutlinedInTheMainColour)
{
    for (const bool dark : {false, true}) {
        QQuickItem *page = show(realSharer(), address("docs/passport_11.pdf"), {800, 600}, dark);
        ASSERT_TRUE(page);
        ASSERT_TRUE(pageIndicatorReads(page, QStringLiteral("1 / 3")));
        ASSERT_TRUE(tabTo(*shown.window, shownItem(page, QStringLiteral("documentPages"))));
        // Lets focus and drawing come to rest before the outline's geometry is read and its colour
        // sampled.
        ASSERT_TRUE(settle(*shown.window));
        const QQuickItem *outline = focusOutline(*shown.window);
        ASSERT_TRUE(outline);
        // Its left edge: the scroll bar on the right is drawn in the main colour anyway.
        const QRectF box = outline->mapRectToScene(outline->boundingRect());
        // A strip 3 wide and 40 high around the middle of the left edge: for an outline from y 100
        // to 500 it covers 280 to 320, well away from the corners.
        EXPECT_TRUE(drawsColour(*shown.window, QRectF(box.left(), box.center().y() - 20, 3, 40),
                                dark ? AppColors::dark().primary : AppColors::light().primary))
            << (dark ? "dark" : "light");
    }
}

TEST_F(PracticeDocumentViewerViewsTest, WhatCannotBeShownSaysWhy)
{
    // Served with the PDF content type and status of a good document, so the download succeeds and
    // the failure arises in the viewer.
    content->put("/tavrimo/docs/broken.pdf", "<html>not a document</html>", "application/pdf");
    // A file that arrived but does not render can still be handed on; a missing one cannot.
    const std::tuple<const char *, QString, bool> cases[] = {
        {"docs/missing.pdf", QStringLiteral("Файл не найден"), false},
        {"docs/broken.pdf", QStringLiteral("Не удалось открыть документ"), true},
    };
    for (const auto &[path, message, shareable] : cases) {
        QQuickItem *page = show(realSharer(), address(path));
        ASSERT_TRUE(page);
        EXPECT_TRUE(settle(*shown.window, [&] {
            QQuickItem *error = shownItem(page, QStringLiteral("documentError"));
            return error && error->property("text").toString() == message;
        })) << path;
        // Neither failure leaves a page count to show, so the indicator must be absent and not
        // merely empty.
        EXPECT_EQ(shownItem(page, QStringLiteral("pageIndicator")), nullptr) << path;
        EXPECT_EQ(shownItem(page, QStringLiteral("shareDocumentButton"))->isEnabled(), shareable) << path;
    }
}

TEST_F(PracticeDocumentViewerViewsTest, TheShareButtonWaitsForTheFileAndReportsAFailedShare)
{
    auto owned = std::make_unique<FakePracticeDocumentSharer>();
    // Taken before the fake is moved into the cubit; it stays valid as long as that cubit lives,
    // which here is until the test ends.
    FakePracticeDocumentSharer &sharer = *owned;
    sharer.holdDownloads = true;
    // The fake reports this path as its download and the viewer really opens it, so a real
    // one-page PDF has to lie there.
    sharer.file = folder.filePath(QStringLiteral("passport.pdf"));
    QFile file(sharer.file);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(pdfFixture(1)) > 0);
    // Closing flushes the data; the viewer reads the file through its path later on.
    file.close();
    sharer.shareError = std::make_exception_ptr(std::runtime_error("no file manager"));
    QQuickItem *page = show(std::move(owned), QStringLiteral("https://docs.example.ru/passport"));
    ASSERT_TRUE(page);
    QQuickWindow &window = *shown.window;

    EXPECT_TRUE(shownItem(page, QStringLiteral("documentLoading")));
    QQuickItem *share = shownItem(page, QStringLiteral("shareDocumentButton"));
    ASSERT_TRUE(share);
    EXPECT_FALSE(share->isEnabled());
    // The click goes to a disabled button and must not reach the sharer, as the empty list
    // confirms.
    ASSERT_TRUE(clickCentre(window, share));
    EXPECT_TRUE(sharer.shares.empty());

    sharer.releaseDownloads();
    ASSERT_TRUE(pageIndicatorReads(page, QStringLiteral("1 / 1")));
    // Enabling the button is awaited separately, as the indicator may change before the button
    // does.
    ASSERT_TRUE(settle(window, [&] { return share->isEnabled(); }));
    // Two rounds with the same text. The wait at the end of a round keeps the second one from
    // being satisfied by the first message still on the screen.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        ASSERT_TRUE(clickCentre(window, share));
        ASSERT_TRUE(settle(window, [&] {
            QQuickItem *message = shownItem(page, QStringLiteral("messageText"));
            return message
                && message->property("text").toString()
                == QStringLiteral("Не удалось поделиться файлом. Файл сохранён: %1")
                       .arg(QDir::toNativeSeparators(sharer.file));
        })) << attempt;
        // One click gives exactly one share, so the count follows the attempt number.
        ASSERT_EQ(sharer.shares.size(), size_t(attempt));
        // The page has to pass a non-empty rectangle as the origin of the share.
        EXPECT_TRUE(sharer.shares.back().origin && !sharer.shares.back().origin->isEmpty());
        EXPECT_EQ(sharer.shares.back().filePath, sharer.file);
        // The message goes after a while; the next failure shows it again.
        ASSERT_TRUE(settle(window, [&] { return !shownItem(page, QStringLiteral("messageText")); }));
    }
}

TEST_F(PracticeDocumentViewerViewsTest, Screenshots)
{
    // The small layout, with its app bar, shows below the large layout's width.
    std::vector<ViewLayout> layouts(std::begin(kViewLayouts), std::end(kViewLayouts));
    layouts.push_back({"narrow_light", {420, 700}, false});
    for (const ViewLayout &layout : layouts) {
        QQuickItem *page = show(realSharer(), address("docs/passport_11.pdf"), layout.size, layout.dark);
        ASSERT_TRUE(page) << layout.name;
        ASSERT_TRUE(pageIndicatorReads(page, QStringLiteral("1 / 3"))) << layout.name;
        // Waits for the drawn page before the picture is taken. It does not stop the test, so a
        // screenshot is made even when the page stayed blank.
        EXPECT_TRUE(pageDrawn(page)) << layout.name;
        shown.shoot(QStringLiteral("practice_document_viewer"), layout.size, layout.dark);
    }
}

} // namespace
