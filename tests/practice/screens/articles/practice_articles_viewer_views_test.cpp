/*
 * Drives the article viewer in a real browser engine against a fake HTTPS server, with clicks sent
 * to the window as mouse events. The fixture registers two articles; openArticle() starts the
 * viewer, waits for either the web view or the error text, and attaches a QML helper that accepts
 * the server's certificate. The tests then wait with settled() until the view, the routes or the
 * recorded outside openings reach the expected state, since the engine loads on its own time. They
 * cover where links may lead, the progress line, refused addresses, failed loads and screenshots.
 */
#include "practice/practice_pages_fixture.h"
#include "practice/view_layouts.h"
#include "support/await.h"

#include <QQmlComponent>

namespace {

using namespace practice_testing;
using testing_support::clickCentre;

// Three links of 150 pixels each are stacked from the very top, as the body has no margin. Their
// middles lie at 75, 225 and 375, the heights the tests click at; changing a height or the margin
// means changing those numbers too.
const QByteArray kArticle = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Чек-лист</title></head>
<body style="margin:0;font:20px sans-serif">
<a id="away" href="https://elsewhere.example.ru/orders/1" style="display:block;height:150px;background:#d33">Приказ</a>
<a id="next" href="/tavrimo/articles/43" style="display:block;height:150px;background:#3d3">Следующая статья</a>
<a id="file" href="file:///etc/passwd" style="display:block;height:150px;background:#33d">Файл</a>
</body></html>)";

const QByteArray kNextArticle = R"(<!DOCTYPE html><html><head><meta charset="utf-8"></head>
<body><p>Вторая статья</p></body></html>)";

// Takes the fake server's certificate, which the browser engine does not know; nothing else.
const QByteArray kTrustFakeServer = R"(import QtQuick
import QtWebEngine
Connections {
    property string host
    function onCertificateError(error) {
        if (error.url.toString().startsWith("https://" + host + "/"))
            error.acceptCertificate()
    }
})";

class PracticeArticlesViewerViewsTest : public PracticePagesFixture {
protected:
    // This executable sets the engine up before the application object (web_view_main.cpp).
    PracticeArticlesViewerViewsTest() : PracticePagesFixture(true)
    {
        content->put("/tavrimo/articles/42", kArticle, "text/html; charset=utf-8");
        content->put("/tavrimo/articles/43", kNextArticle, "text/html; charset=utf-8");
    }

    QString article(int id) const
    {
        return QStringLiteral("https://%1/tavrimo/articles/%2?webview=1").arg(server.hostAndPort()).arg(id);
    }

    // Opens the viewer at `url` as the station page does, trusting the fake server.
    QQuickItem *openArticle(const QString &url)
    {
        // The task is kept in `pending` and not awaited here, so the function can go on to look at
        // the viewer while it is open.
        auto showing = practice.openArticlesViewer(QStringLiteral("Базовая сердечно-лёгочная реанимация взрослого "
                                                                  "и поддержание проходимости дыхательных путей"),
                                                   url);
        pending = std::make_unique<QCoro::Task<>>(std::move(showing));
        // An address that is refused brings up the error text without a web view; the result is
        // then null, as it also is when neither appears in time.
        if (!settled([&] { return find(QStringLiteral("articleWebView")) || find(QStringLiteral("articleError")); }))
            return nullptr;
        QQuickItem *web = find(QStringLiteral("articleWebView"));
        if (web) {
            QQmlComponent component(&engine);
            component.setData(kTrustFakeServer, QUrl(QStringLiteral("qrc:/Tavrimo/tests/TrustFakeServer.qml")));
            // The target is given at creation because the helper listens to the view's certificate
            // errors; without it the engine would reject the fake server and the article would not
            // load. The caller owns the created object, hence the smart pointer.
            trust.reset(
                component.createWithInitialProperties({{QStringLiteral("target"), QVariant::fromValue<QObject *>(web)},
                                                       {QStringLiteral("host"), server.hostAndPort()}}));
            // EXPECT and not ASSERT, because a failed ASSERT returns no value and this function
            // has to return a pointer.
            EXPECT_TRUE(trust) << component.errorString().toStdString();
        }
        return web;
    }

    // Waits until the view has loaded an address that `matches`.
    bool loaded(QQuickItem *web, const std::function<bool(const QString &)> &matches)
    {
        // A view that has not moved on yet also reports a finished load at 100, so after a click
        // the address check is what tells the new page from the old one.
        return settled([&] {
            return !web->property("loading").toBool() && web->property("loadProgress").toInt() == 100
                && matches(web->property("url").toUrl().toString());
        });
    }

    // Clicks the web page `y` pixels below its top, as a person does.
    void clickPageAt(QQuickItem *web, qreal y)
    {
        // The given y is relative to the view, while the mouse events take window coordinates; the
        // click lands in the middle of the view's width.
        const QPoint point = web->mapToScene(QPointF(web->width() / 2, y)).toPoint();
        QTest::mouseMove(&window, point);
        QTest::mouseClick(&window, Qt::LeftButton, {}, point);
    }

    std::unique_ptr<QCoro::Task<>> pending;
    std::unique_ptr<QObject> trust;
};

TEST_F(PracticeArticlesViewerViewsTest, TheArticleLoadsAndALinkToAnotherHostLeavesOnlyAfterConsent)
{
    ASSERT_TRUE(open({1440, 900}));
    QQuickItem *web = openArticle(article(42));
    ASSERT_TRUE(web);
    ASSERT_TRUE(loaded(web, [&](const QString &url) { return url == article(42); }));
    const auto *line = web->findChild<QQuickItem *>(QStringLiteral("articleProgress"));
    EXPECT_EQ(line->property("progress").toInt(), 100);
    EXPECT_TRUE(settled([&] { return line->opacity() == 0; })) << "the progress line stays at " << line->opacity();

    clickPageAt(web, 75); // "Приказ", on another host
    ASSERT_TRUE(settled([&] { return find(QStringLiteral("confirm")); }));
    EXPECT_EQ(web->property("url").toUrl().toString(), article(42)) << "the view stays on the article";
    ASSERT_TRUE(clickCentre(window, find(QStringLiteral("cancel"))));
    // The two routes are "/" and the viewer, so this waits until the dialog is gone; a click sent
    // sooner could hit the dialog instead of the page.
    ASSERT_TRUE(settled([&] { return routeNames().size() == 2; }));
    EXPECT_TRUE(opener.opened.isEmpty());

    clickPageAt(web, 75);
    ASSERT_TRUE(settled([&] { return find(QStringLiteral("confirm")); }));
    ASSERT_TRUE(clickCentre(window, find(QStringLiteral("confirm"))));
    ASSERT_TRUE(settled([&] { return !opener.opened.isEmpty(); }));
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl(QStringLiteral("https://elsewhere.example.ru/orders/1"))});
    EXPECT_EQ(web->property("url").toUrl().toString(), article(42));

    // A local file is neither shown nor offered.
    clickPageAt(web, 375);
    EXPECT_TRUE(settled([] { return true; }));
    EXPECT_EQ(routeNames().size(), 2);
    EXPECT_EQ(web->property("url").toUrl().toString(), article(42));

    // Another article of the site opens in place.
    clickPageAt(web, 225);
    EXPECT_TRUE(loaded(web, [](const QString &url) { return url.endsWith(QStringLiteral("/tavrimo/articles/43")); }));
    EXPECT_EQ(opener.opened.size(), 1);
}

// While the article comes in, a line over the view's top edge shows how far it is.
TEST_F(PracticeArticlesViewerViewsTest, AProgressLineShowsWhileTheArticleLoads)
{
    ASSERT_TRUE(open({1440, 900}));
    // The article a byte at a time: the engine's progress grows with what has come.
    server.setFault("/tavrimo/articles/42", testing_support::ServerFault::trickle(std::chrono::milliseconds(20)));
    // loaded() is not used here: it would wait until the load is over, when the line no longer
    // shows.
    QQuickItem *web = openArticle(article(42));
    ASSERT_TRUE(web);
    auto *line = web->findChild<QQuickItem *>(QStringLiteral("articleProgress"));
    ASSERT_TRUE(line);
    ASSERT_TRUE(settled([&] {
        return line->property("isLoading").toBool() && line->property("progress").toInt() > 0 && line->opacity() == 1;
    })) << "progress "
        << line->property("progress").toInt();
    EXPECT_EQ(line->mapToScene({0, 0}), web->mapToScene({0, 0}));
    EXPECT_EQ(line->width(), web->width());
    EXPECT_EQ(line->height(), 2);
    // Drawn over the page, in the accent colour.
    const QImage shot = window.grabWindow();
    EXPECT_EQ(shot.pixelColor(line->mapToScene({0, 1}).toPoint()), engine.themeAccessor()->colors().accent);
    testing_support::saveScreenshot(shot, QStringLiteral("practice_articles_viewer_loading_1440x900_light"));
}

TEST_F(PracticeArticlesViewerViewsTest, AnAddressOffTheSiteIsNotLoaded)
{
    ASSERT_TRUE(open());
    // The host and path are right but the scheme is plain http, which has to be enough for a
    // refusal.
    const QString plain = QStringLiteral("http://%1/tavrimo/articles/42").arg(server.hostAndPort());
    for (const QString &url :
         {plain, QStringLiteral("file:///etc/passwd"), QStringLiteral("https://elsewhere.example.ru/a")}) {
        EXPECT_EQ(openArticle(url), nullptr) << url.toStdString();
        EXPECT_EQ(find(QStringLiteral("articleError"))->property("text").toString(),
                  QStringLiteral("Не удалось открыть статью"));
        // Going back to "/" removes this error text, so the next pass cannot find it and mistake
        // it for its own.
        router.back();
        ASSERT_TRUE(settled([&] { return routeNames() == QStringList{"/"}; }));
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

// The engine's own error page would speak English: a page of the site that does not load says so in Russian.
TEST_F(PracticeArticlesViewerViewsTest, AnArticleThatDoesNotLoadSaysSoInRussian)
{
    ASSERT_TRUE(open());
    server.setFault("/tavrimo/articles/", {testing_support::ServerFault::Kind::DropConnection});
    // The address itself is allowed, so a web view does appear, unlike in the test before; the
    // failure comes later, when the server drops the connection.
    QQuickItem *web = openArticle(article(42));
    ASSERT_TRUE(web);
    ASSERT_TRUE(settled([&] { return web->property("failed").toBool(); }));
    QQuickItem *error = find(QStringLiteral("articleError"));
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->property("text").toString(), QStringLiteral("Не удалось открыть статью"));
    EXPECT_FALSE(web->isVisible());
    EXPECT_FALSE(web->findChild<QQuickItem *>(QStringLiteral("articleProgress"))->property("isLoading").toBool())
        << "the progress line stays";
    shoot(QStringLiteral("practice_articles_viewer_failed"), {800, 600}, false);
}

TEST_F(PracticeArticlesViewerViewsTest, Screenshots)
{
    for (const ViewLayout &layout : kViewLayouts) {
        ASSERT_TRUE(open(layout.size, layout.dark)) << layout.name;
        QQuickItem *web = openArticle(article(42));
        ASSERT_TRUE(web) << layout.name;
        ASSERT_TRUE(loaded(web, [&](const QString &url) { return url == article(42); })) << layout.name;
        shoot(QStringLiteral("practice_articles_viewer"), layout.size, layout.dark);
        router.back();
        // The next pass looks the view up by name again, so the old one has to be gone first.
        ASSERT_TRUE(settled([&] { return routeNames() == QStringList{"/"}; }));
    }
}

} // namespace
