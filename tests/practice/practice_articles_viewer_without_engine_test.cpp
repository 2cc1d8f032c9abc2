/*
 * Opens an article of the test server in each layout of kViewLayouts, waits for the error text
 * that takes the place of a web view, takes a screenshot and goes back with Escape. The turns
 * share one fixture, so each has to end on the root route before the next begins.
 */
#include "practice_pages_fixture.h"
#include "view_layouts.h"

#include <QSGRendererInterface>

namespace {

using namespace practice_testing;

// This executable never sets the web engine up, as the program cannot where the engine would end it.
class PracticeArticlesViewerWithoutEngineTest : public PracticePagesFixture {
protected:
    // The graphics API has to be chosen before the first QQuickWindow exists, and this runs before
    // the fixture is constructed.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    PracticeArticlesViewerWithoutEngineTest() : PracticePagesFixture(false) {}

    void openArticle()
    {
        pending = std::make_unique<QCoro::Task<>>(practice.openArticlesViewer(
            QStringLiteral("Базовая сердечно-лёгочная реанимация взрослого и поддержание проходимости дыхательных "
                           "путей"),
            QStringLiteral("https://%1/articles/cpr-basic?webview=1").arg(server.hostAndPort())));
    }

    // Holds the task openArticle starts without awaiting it; the next call replaces it.
    std::unique_ptr<QCoro::Task<>> pending;
};

TEST_F(PracticeArticlesViewerWithoutEngineTest, AnArticleOfTheSiteShowsTheErrorAndNoEngine)
{
    for (const ViewLayout &layout : kViewLayouts) {
        ASSERT_TRUE(open(layout.size, layout.dark)) << layout.name;
        openArticle();
        ASSERT_TRUE(settled([&] { return find(QStringLiteral("articleError")); })) << layout.name;
        EXPECT_EQ(find(QStringLiteral("articleError"))->property("text").toString(),
                  QStringLiteral("Не удалось открыть статью"));
        EXPECT_EQ(find(QStringLiteral("articleWebView")), nullptr) << layout.name;
        shoot(QStringLiteral("practice_articles_viewer_without_engine"), layout.size, layout.dark);

        QTest::keyClick(&window, Qt::Key_Escape);
        ASSERT_TRUE(settled([&] { return routeNames() == QStringList{"/"}; })) << layout.name;
    }
    // The article address points at the test server, so a page load in any layout would show up
    // here.
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
