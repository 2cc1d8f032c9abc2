/*
 * Checks how rich text turns into HTML, which link addresses may leave the application, how
 * pictures are downloaded and cached, and how the QML views built on this behave. The formatter
 * tests call static functions and compare strings, mostly over parameter tables. The view tests
 * load QML snippets through the fixture's create(), drive them with properties, clicks and keys,
 * and read the result back from the live items. Downloads go to a local ImageHttpServer whose
 * request count and failing switch tell a cache hit from network traffic. The network factories
 * also take a ThreadGate: openGate() hands out one that is already open, while one test opens its
 * gate late from a second thread.
 */
#include "common/async/thread_gate.h"
#include "components/rich_text/caching_network_access.h"
#include "components/rich_text/question_widget_state.h"
#include "components/rich_text/rich_text_formatter.h"
#include "image_http_server.h"
#include "support/qml_fixture.h"

#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

namespace tavrimo {
namespace {

// Pictures here come over plain HTTP: no roots to wait for.
std::shared_ptr<ThreadGate> openGate()
{
    auto gate = std::make_shared<ThreadGate>();
    gate->open();
    return gate;
}

// Content that tries to bring its own markup, images, links or styles.
class EscapingTest : public ::testing::TestWithParam<const char *> {};

TEST_P(EscapingTest, ContentNeverBecomesMarkup)
{
    const QString content = QString::fromUtf8(GetParam());
    // The last entry catches quotes left raw: both the font tag and the final input carry "x" in
    // quotes, which would end an HTML attribute if copied unescaped. The formatter's own markup
    // must avoid these strings too, or the test fails for harmless content.
    const QStringList forbidden{QStringLiteral("<img"),    QStringLiteral("<a "),    QStringLiteral("<b>"),
                                QStringLiteral("<script"), QStringLiteral("<style"), QStringLiteral("<font"),
                                QStringLiteral("\"x\"")};
    QStringList outputs;
    for (const QVariant &block : RichTextFormatter::imageTextBlocks(content, true)) {
        outputs << block.toMap().value(QStringLiteral("html")).toString();
        // A block without "words" gives an invalid variant and so an empty list, and the loop
        // simply does not run for it.
        for (const QVariant &word : block.toMap().value(QStringLiteral("words")).toList())
            outputs << word.toMap().value(QStringLiteral("html")).toString();
    }
    // The range starts inside the first tag of inputs such as "<b>жирно", where index 1 is the
    // "b". A highlighter that inserts its span before escaping, or escapes the pieces separately
    // and wrongly, would show up here.
    outputs << RichTextFormatter::highlightedHtml(content, 1, 4, Qt::yellow);
    outputs << RichTextFormatter::contentHighlightHtml(content, 1, 4, Qt::yellow);
    // The comparison ignores case, so a tag that comes out in capitals counts as markup as well.
    for (const QString &html : outputs)
        for (const QString &tag : forbidden)
            EXPECT_FALSE(html.contains(tag, Qt::CaseInsensitive)) << html.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Injections, EscapingTest,
                         ::testing::Values("<img src=\"http://evil.example/x.png\">",
                                           "<a href=\"file:///etc/passwd\">x</a>", "<b>жирно</b> и <b>ещё</b>",
                                           "<sup><img src=x></sup>", "<script>x</script>", "a <style>*{}</style> b",
                                           "<font color=\"x\">c</font>", "&lt;img src=x&gt; \"x\""));

TEST(RichTextFormatter, KeepsSuperAndSubscriptsAndDropsOtherTags)
{
    // The image marker cuts the content into three blocks: the paragraph before it, the picture,
    // and the paragraph after it.
    const QVariantList blocks = RichTextFormatter::imageTextBlocks(
        QStringLiteral("CO<sub>2</sub> и 10<sup>5</sup><b>x</b> a&b<<<image:table_1>>>после"));
    // Must be an ASSERT, because the lines below index the list up to 2.
    ASSERT_EQ(blocks.size(), 3);
    const QString html = blocks[0].toMap().value(QStringLiteral("html")).toString();
    EXPECT_TRUE(html.contains(QStringLiteral("CO<sub>2</sub> и 10<sup>5</sup> a&amp;b"))) << html.toStdString();
    // The bold element goes together with its content, so its "x" must be gone. The check covers
    // the whole block, so the wrapper markup round the paragraph must not contain that letter
    // either.
    EXPECT_FALSE(html.contains(u'x'));
    // Comparing the whole map also proves that an image block carries no keys besides these two,
    // such as an empty "html".
    EXPECT_EQ(blocks[1].toMap(),
              (QVariantMap{{QStringLiteral("image"), true}, {QStringLiteral("name"), QStringLiteral("table_1")}}));
    EXPECT_TRUE(blocks[2].toMap().value(QStringLiteral("html")).toString().contains(QStringLiteral("после")));
}

struct ContentHighlightCase {
    const char *text;
    // The range is half open and counts the raw text, tags included: 0 to 1 in "a < b" covers the
    // "a" alone.
    int start;
    int end;
    // The paragraph's markup with the highlight as "[" and "]".
    const char *drawn;
};

class ContentHighlightTest : public ::testing::TestWithParam<ContentHighlightCase> {};

// The range is in characters as written: what of it is drawn is highlighted, markup and images are not drawn.
TEST_P(ContentHighlightTest, HighlightsWhatIsDrawnOfTheWrittenRange)
{
    const QString opening = QStringLiteral("<span style=\"white-space:pre-wrap\">");
    // The colour has alpha 0x33, and Qt writes such a colour as #AARRGGBB, which is why the markup
    // below is expected to say #33123456.
    QString html = RichTextFormatter::contentHighlightHtml(QString::fromUtf8(GetParam().text), GetParam().start,
                                                           GetParam().end, QColor(0x12, 0x34, 0x56, 0x33));
    ASSERT_TRUE(html.startsWith(opening) && html.endsWith(QStringLiteral("</span>"))) << html.toStdString();
    // Cuts off the paragraph's own wrapper; 7 is the length of "</span>". This has to happen
    // before the replacements below, since they turn each remaining closing span into "]" and
    // could not tell the wrapper's from a highlight's.
    html = html.mid(opening.size()).chopped(7);
    html.replace(QStringLiteral("<span style=\"background-color:#33123456\">"), QStringLiteral("["))
        .replace(QStringLiteral("</span>"), QStringLiteral("]"));
    EXPECT_EQ(html, QString::fromUtf8(GetParam().drawn));
}

// In the first row index 2 is the "O", 3 to 7 the opening tag, 8 the "2" and 9 the start of the
// closing tag, so 2 to 10 gives two highlights that never cross a tag. Range 4 to 7 lies inside
// the tag and draws nothing, as does 12 to 15, the name within the image marker. A range of -5 to
// 100 is cut to the text. In the last row the bold element takes 13 characters and the space one,
// so the last word is 14 to 19.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ContentHighlightTest,
    ::testing::Values(ContentHighlightCase{"SpO<sub>2</sub> < 90", 2, 10, "Sp[O]<sub>[2]</sub> &lt; 90"},
                      ContentHighlightCase{"SpO<sub>2</sub> < 90", 4, 7, "SpO<sub>2</sub> &lt; 90"},
                      ContentHighlightCase{"a < b, АД > 90, SpO<sub>2</sub>", 0, 1,
                                           "[a] &lt; b, АД &gt; 90, SpO<sub>2</sub>"},
                      ContentHighlightCase{"K<sup>+</sup>", -5, 100, "[K]<sup>[+]</sup>"},
                      ContentHighlightCase{"...<<<image:xyz>>>...", 12, 15, "......"},
                      ContentHighlightCase{"<b>жирный</b> пульс", 14, 19, " [пульс]"}));

// Runs read as other content texts do; a link's label and address are only ever text.
TEST(RichTextFormatter, LinkLabelsAndAddressesAreEscaped)
{
    // The address holds a quote followed by what would be a new attribute, and the label holds
    // tags, so both parts of the link try to break out of the anchor.
    const QString html = RichTextFormatter::linksHtml(
        QStringLiteral("<i>См.</i> SpO<sub>2</sub> & [[[<b>приказ</b>]]](((https://e.org/?a=1&b=\" onclick=\"x)))"),
        QColor(0xFF2196F3));
    // The italic element is dropped with its content, so the text starts with the space that
    // followed it, right behind the wrapper's ">".
    EXPECT_TRUE(html.contains(QStringLiteral("> SpO<sub>2</sub> &amp; <a "))) << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("См.")));
    // With the quote written as &quot; the rest of the address stays inside the href value and no
    // onclick attribute comes into being.
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"https://e.org/?a=1&amp;b=&quot; onclick=&quot;x\"")))
        << html.toStdString();
    // A label is treated differently from the runs round it: its bold tags are kept as visible,
    // escaped text instead of being dropped.
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;приказ&lt;/b&gt;</a>")));
    EXPECT_TRUE(html.contains(QStringLiteral("color:#2196f3")));
    // A link marker that is never closed gives an empty string for the whole content, the readable
    // text before it included.
    EXPECT_EQ(RichTextFormatter::linksHtml(QStringLiteral("broken [[[link"), Qt::blue), QString());
}

struct LinkCase {
    const char *url;
    // Serves twice: as the value openLink() must return and as whether the address reaches the
    // system at all.
    bool opens;
};

class OpenLinkTest : public ::testing::TestWithParam<LinkCase> {};

// Records what would reach the system's browser.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to be a slot taking a QUrl, because QDesktopServices finds the handler by its method
    // name at run time.
    void open(const QUrl &url) { opened << url; }
};

TEST_P(OpenLinkTest, OnlyWebAddressesReachTheSystem)
{
    UrlRecorder recorder;
    // The refused schemes are registered too. An address that wrongly got through is then recorded
    // as a failure instead of starting a real program on the machine that runs the tests.
    const QStringList schemes{QStringLiteral("http"),   QStringLiteral("https"),      QStringLiteral("file"),
                              QStringLiteral("mailto"), QStringLiteral("javascript"), QStringLiteral("tavrimo"),
                              QStringLiteral("ftp")};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &recorder, "open");
    // URL handlers are registered for the whole process while the recorder is a local. The checks
    // here are therefore EXPECTs: an ASSERT would return early and skip the unregistering below,
    // leaving handlers behind for the next case.
    EXPECT_EQ(RichTextFormatter::openLink(QString::fromUtf8(GetParam().url)), GetParam().opens);
    EXPECT_EQ(recorder.opened.size(), GetParam().opens ? 1 : 0);
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

INSTANTIATE_TEST_SUITE_P(Schemes, OpenLinkTest,
                         ::testing::Values(LinkCase{"https://minzdrav.example/doc", true},
                                           LinkCase{"http://example.org", true}, LinkCase{"HTTPS://E.ORG/a", true},
                                           LinkCase{"file:///etc/passwd", false},
                                           LinkCase{"javascript:alert(1)", false}, LinkCase{"mailto:a@b.c", false},
                                           LinkCase{"tavrimo://streak", false}, LinkCase{"ftp://e.org/x", false},
                                           LinkCase{"https://", false}, LinkCase{"//e.org/x", false},
                                           LinkCase{"", false}));

TEST(QuestionWidgetModel, CarriesHighlightsPerAnswerInOrder)
{
    // The question text has six letters, so the range 0 to 6 below spans it fully. The highlight
    // list holds one entry for two answers.
    const Question question(QuestionId{}, 12, QStringLiteral("Вопрос"),
                            {Answer(1, QStringLiteral("Да"), true), Answer(2, QStringLiteral("Нет"), false)},
                            QStringLiteral("https://e.org/q.png"));
    const QVariantMap model = questionWidgetModel(
        {question, true, false, TextRange{0, 6}, std::vector<std::optional<TextRange>>{std::nullopt}});
    EXPECT_EQ(model.value(QStringLiteral("number")).toInt(), 12);
    EXPECT_EQ(model.value(QStringLiteral("imageRef")).toString(), QStringLiteral("https://e.org/q.png"));
    EXPECT_EQ(model.value(QStringLiteral("questionHighlight")).toMap().value(QStringLiteral("end")).toInt(), 6);
    const QVariantList answers = model.value(QStringLiteral("answers")).toList();
    ASSERT_EQ(answers.size(), 2);
    EXPECT_TRUE(answers[0].toMap().value(QStringLiteral("isCorrect")).toBool());
    // A highlight list shorter than the answers leaves the rest plain.
    EXPECT_TRUE(answers[1].toMap().value(QStringLiteral("highlight")).isNull());
}

class RichTextViewTest : public testing::QmlFixture {
protected:
    QQuickItem *child(QObject *root, const char *name)
    {
        // Searches the object tree recursively by objectName, so the names used in these tests
        // must match those set in the QML. Without a match the result is null.
        return root->findChild<QQuickItem *>(QString::fromLatin1(name));
    }
};

TEST_F(RichTextViewTest, DiskCacheServesAnImageAgainWithoutTheNetwork)
{
    ImageHttpServer server;
    QTemporaryDir folder;
    // A new temporary folder per run means the first attempt cannot be answered from an older
    // cache. The folder is declared before the factory and the manager, so it is removed after
    // both are gone.
    CachingNetworkAccessFactory factory(folder.path(), openGate());
    std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::unique_ptr<QNetworkReply> reply(manager->get(QNetworkRequest(QUrl(server.url(QStringLiteral("a.png"))))));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // The wait runs the event loop and gives up after 5 seconds, so a download that hangs
        // fails the test instead of blocking it.
        ASSERT_TRUE(finished.wait(5000));
        EXPECT_EQ(reply->error(), QNetworkReply::NoError);
        EXPECT_FALSE(reply->readAll().isEmpty());
    }
    // Two successful replies with a body but one request: the second picture came from the folder
    // on disk.
    EXPECT_EQ(server.requests, 1);
}

// A page may ask for its pictures before the start-up has the trusted roots: a secure download made then
// would be checked without the authorities the application brings. One that needs no connection, or a plain
// one, goes at once. The loader threads ask; the roots are settled a moment later.
TEST_F(RichTextViewTest, OnlyAnUncachedSecurePictureWaitsForTheTrustedRoots)
{
    ImageHttpServer server;
    // Nothing has to answer at this address. The test does not look at how a download ends, but at
    // whether get() returned before or after the gate opened.
    const QUrl cached(QStringLiteral("https://127.0.0.1:9/cached.png"));
    const struct {
        const char *name;
        QUrl url;
        // Whether get() must hold its caller until the gate opens.
        bool waits;
    } cases[] = {
        {"secure", QUrl(QStringLiteral("https://127.0.0.1:9/a.png")), true},
        {"secure and cached", cached, false},
        {"plain", QUrl(server.url(QStringLiteral("a.png"))), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        {
            // The same entry is stored for every case, so the cases differ in the address asked
            // for and not in the state of the cache. The inner scope destroys this cache object
            // before the factory starts using the folder.
            QNetworkDiskCache seed;
            seed.setCacheDirectory(folder.path());
            QNetworkCacheMetaData meta;
            meta.setUrl(cached);
            // QNetworkDiskCache::prepare() returns null for an entry that may not be saved to
            // disk, and the ASSERT below would stop the test.
            meta.setSaveToDisk(true);
            // An expiry one day ahead keeps the entry fresh, so it can be used without asking the
            // server again.
            meta.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(1));
            meta.setAttributes({{QNetworkRequest::HttpStatusCodeAttribute, 200}});
            QIODevice *body = seed.prepare(meta);
            ASSERT_TRUE(body);
            body->write("picture");
            // insert() finishes the entry and takes over the device that prepare() returned; it
            // must not be deleted here.
            seed.insert(body);
        }
        const auto settled = std::make_shared<ThreadGate>();
        CachingNetworkAccessFactory factory(folder.path(), settled);
        std::atomic<bool> opened = false;
        std::thread settling([&] {
            // The delay gives the cases that should not wait time to return from get() while the
            // gate is still closed.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // The flag is set before the gate opens. In the opposite order a released loader could
            // read it too early, see false and look as if it had not waited.
            opened = true;
            settled->open();
        });
        bool openedWhenAsked = false;
        // The manager is created inside the loader thread because a QNetworkAccessManager may be
        // used only from the thread it belongs to.
        std::unique_ptr<QThread> loader(QThread::create([&] {
            std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));
            const std::unique_ptr<QNetworkReply> reply(manager->get(QNetworkRequest(c.url)));
            // Read directly after get() returns: true means the call was held until the gate
            // opened. The plain bool needs no atomic, since the test reads it after the thread has
            // been waited for.
            openedWhenAsked = opened;
        }));
        loader->start();
        ASSERT_TRUE(loader->wait(QDeadlineTimer(5000)));
        // The thread captures this iteration's locals by reference, so it has to end before they
        // are destroyed.
        settling.join();
        EXPECT_EQ(openedWhenAsked, c.waits);
    }
}

TEST_F(RichTextViewTest, InlineImageShowsTheRetryTextAndRetriesOnATap)
{
    ImageHttpServer server;
    server.failing = true;
    QTemporaryDir folder;
    // Installed before the QML is created, so that the picture's very first load already goes
    // through this factory.
    CachingNetworkAccessFactory::install(engine, folder.path(), openGate());
    const auto window =
        create("import QtQuick\nimport Tavrimo\nWindow { width: 400; height: 200; property alias image: img\n"
               "InlineImage { id: img; width: 320; name: \"x\"; source: \""
               + server.url("x.png").toUtf8() + "\" } }");
    ASSERT_TRUE(window);
    auto *image = window->property("image").value<QQuickItem *>();
    // The load runs asynchronously; the macro keeps the event loop going until the state arrives
    // or its time runs out.
    QTRY_COMPARE(image->property("viewState").toString(), QStringLiteral("failed"));
    auto *failure = child(image, "failureText");
    ASSERT_TRUE(failure && failure->isVisible());
    EXPECT_TRUE(failure->property("text").toString().startsWith(
        QStringLiteral("Не удалось загрузить картинку. Проверьте интернет-соединение и")));
    EXPECT_TRUE(failure->property("text").toString().contains(QStringLiteral("попробуйте снова")));

    server.failing = false;
    auto *quickWindow = qobject_cast<QQuickWindow *>(window.get());
    quickWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(quickWindow));
    // The image is 320 wide, so x = 160 is its middle, where the failure text's area takes the
    // tap.
    QTest::mouseClick(quickWindow, Qt::LeftButton, {}, QPoint(160, 50));
    QTRY_COMPARE(image->property("viewState").toString(), QStringLiteral("data"));
    // One request for the failed load and one for the tap. More would mean the view retries by
    // itself; fewer, that the failed answer was taken from the cache.
    EXPECT_EQ(server.requests, 2);

    // A tap on the picture asks to open it under its hero tag.
    QSignalSpy opened(image, SIGNAL(opened(QUrl, QString)));
    QTest::mouseClick(quickWindow, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0][1].toString(), QStringLiteral("image_x"));
}

TEST_F(RichTextViewTest, TextWithImagesLaysOutParagraphsAndImagesTopToBottom)
{
    const auto column = create("import QtQuick\nimport Tavrimo\nTextWithImagesWidget { width: 400\n"
                               "text: \"H<sub>2</sub>O до <<<image:a>>> после <img src='http://e.org/x.png'>\" }");
    ASSERT_TRUE(column);
    QList<QQuickItem *> blocks;
    // The column may also hold helper items. A property that does not exist reads as an invalid
    // variant, so the test picks out the blocks by their isImage property.
    for (QQuickItem *item : qobject_cast<QQuickItem *>(column.get())->childItems())
        if (item->property("isImage").isValid())
            blocks << item;
    ASSERT_EQ(blocks.size(), 3);
    // Each block holds its paragraph first and its image second; only one of them shows.
    const auto part = [](QQuickItem *block, int index) { return block->childItems().at(index); };
    EXPECT_TRUE(part(blocks[0], 0)->property("text").toString().contains(QStringLiteral("H<sub>2</sub>O до ")));
    EXPECT_FALSE(part(blocks[0], 1)->isVisible());
    // A paragraph's hidden image part must have no source, or it would start a download for
    // nothing.
    EXPECT_EQ(part(blocks[0], 1)->property("source").toUrl(), QUrl());
    EXPECT_EQ(part(blocks[1], 1)->property("name").toString(), QStringLiteral("a"));
    EXPECT_TRUE(part(blocks[1], 1)->isVisible());
    // The img tag typed into the text comes out escaped: the reader sees it as characters, and
    // nothing is fetched from its address.
    EXPECT_TRUE(part(blocks[2], 0)->property("text").toString().contains(QStringLiteral("&lt;img")));
    EXPECT_LT(blocks[0]->y(), blocks[1]->y());
    EXPECT_LT(blocks[1]->y(), blocks[2]->y());
}

// Shared by the two question tests below. The question text is 30 characters long with its tags
// counted, so the highlight 0 to 30 covers it from end to end.
const QByteArray questionQml = R"(
    import QtQuick
    import Tavrimo
    Window {
        width: 500; height: 700
        property alias card: card
        QuestionWidget {
            id: card
            width: 480
            questionState: ({ number: 12, text: "Какой препарат <b>выбрать</b>?", imageRef: "https://e.org/q.png",
                      isFavorite: false, hasMistake: true, questionHighlight: { start: 0, end: 30 },
                      answers: [ { text: "Аспирин", isCorrect: true, highlight: null },
                                 { text: "Гепарин", isCorrect: false, highlight: { start: 0, end: 3 } } ] })
        }
    })";

TEST_F(RichTextViewTest, QuestionWidgetHighlightsTheWholeTextAsOneSpan)
{
    const auto window = create(questionQml);
    ASSERT_TRUE(window);
    auto *card = window->property("card").value<QQuickItem *>();
    const QString heading = child(card, "heading")->property("text").toString();
    // A single background span must cover the text. Splitting it at the bold tags, as
    // contentHighlightHtml() does at subscripts, would give more than one.
    EXPECT_EQ(heading.count(QStringLiteral("background-color")), 1);
    EXPECT_TRUE(heading.contains(QStringLiteral("\">Какой препарат &lt;b&gt;выбрать&lt;/b&gt;?</span>")))
        << heading.toStdString();
    // The number comes before the span, set off by two non-breaking spaces. It is not part of the
    // question text, so the highlight's offsets do not count it.
    EXPECT_TRUE(heading.contains(QStringLiteral("12&nbsp;&nbsp;")));
}

TEST_F(RichTextViewTest, QuestionImageAsksForTheZoomPageByMouseAndKeyboard)
{
    const auto window = create(questionQml);
    ASSERT_TRUE(window);
    auto *quickWindow = qobject_cast<QQuickWindow *>(window.get());
    quickWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(quickWindow));
    auto *card = window->property("card").value<QQuickItem *>();
    QSignalSpy zoom(card, SIGNAL(zoomRequested(QUrl, QString)));
    QSignalSpy favorite(card, SIGNAL(favoriteTapped()));

    auto *image = child(card, "questionImage");
    ASSERT_TRUE(image && image->isVisible());
    // mouseClick() takes window coordinates, so the point inside the image is first mapped to the
    // scene.
    QTest::mouseClick(quickWindow, Qt::LeftButton, {}, image->mapToScene(QPointF(image->width() / 2, 90)).toPoint());
    ASSERT_EQ(zoom.size(), 1);
    EXPECT_EQ(zoom[0][0].toUrl(), QUrl(QStringLiteral("https://e.org/q.png")));
    EXPECT_EQ(zoom[0][1].toString(), QStringLiteral("https://e.org/q.png"));

    // Tab reaches the star first, then the picture; Space and Enter press them.
    QTest::keyClick(quickWindow, Qt::Key_Tab);
    QTest::keyClick(quickWindow, Qt::Key_Space);
    EXPECT_EQ(favorite.size(), 1);
    QTest::keyClick(quickWindow, Qt::Key_Tab);
    QTest::keyClick(quickWindow, Qt::Key_Return);
    // The count includes the earlier mouse click: one request from the mouse and one from Return.
    EXPECT_EQ(zoom.size(), 2);
}

TEST_F(RichTextViewTest, ZoomPageFillsTheWindowWithTheImage)
{
    ImageHttpServer server;
    const auto page =
        create("import QtQuick\nimport Tavrimo\nZoomImagePage { width: 800; height: 600; imageProvider: \""
               + server.url("z.png").toUtf8() + "\"; heroTag: \"z\" }");
    ASSERT_TRUE(page);
    auto *image = child(page.get(), "zoomImage");
    QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
    // The picture item takes the page's size whatever the size of the downloaded picture.
    EXPECT_EQ(image->width(), 800);
    EXPECT_EQ(image->height(), 600);
}

TEST_F(RichTextViewTest, ChoiceAnswerTileTurnsWrongAtOnceAndBlinksAMissedRightAnswerOnce)
{
    const auto wrong = create("import QtQuick\nimport Tavrimo\nChoiceAnswerTile { width: 400; text: \"Аспирин\" }");
    ASSERT_TRUE(wrong);
    const TextColors text = themeAccessor()->colors().text;
    wrong->setProperty("isSelected", true);
    EXPECT_EQ(wrong->property("border").value<QObject *>()->property("color").value<QColor>(),
              themeAccessor()->colors().primary);
    // For a wrong answer the state is set before the check. The values below are read without
    // running the event loop, which proves that the tile changes at once and not through an
    // animation.
    wrong->setProperty("answerState", QStringLiteral("failed"));
    wrong->setProperty("isChecked", true);
    EXPECT_FALSE(wrong->property("blinking").toBool());
    EXPECT_EQ(wrong->property("progress").toDouble(), 1);
    EXPECT_EQ(wrong->property("border").value<QObject *>()->property("color").value<QColor>(), text.error);

    // The view sets the check and the state one after the other, in either order.
    for (const bool checkFirst : {true, false}) {
        SCOPED_TRACE(checkFirst ? "checked first" : "state first");
        // The handler records each progress value as it changes. Polling from the test could miss
        // the short moments in which the tile goes dark.
        const auto missed = create("import QtQuick\nimport Tavrimo\nChoiceAnswerTile { width: 400; text: \"Гепарин\"\n"
                                   "property var seen: []; onProgressChanged: seen = seen.concat([progress]) }");
        ASSERT_TRUE(missed);
        const auto check = [&] { missed->setProperty("isChecked", true); };
        const auto markCorrected = [&] { missed->setProperty("answerState", QStringLiteral("corrected")); };
        if (checkFirst) {
            check();
            markCorrected();
        } else {
            markCorrected();
            check();
        }
        // Read before the event loop runs again: the blink must have started as soon as both
        // properties were set, whichever came last.
        ASSERT_TRUE(missed->property("blinking").toBool());
        QTRY_VERIFY(!missed->property("blinking").toBool());
        // Rest colours, lit, rest colours again, then lit for good: it drops back to 0 twice.
        const QVariantList seen = missed->property("seen").toList();
        int drops = 0;
        // Counts arrivals at 0, not zeros: a 0 counts if it comes first or follows a positive
        // value. A record of 0, 0.5, 1, 0, 0.6, 1 gives two drops, and a repeated 0 adds nothing.
        for (qsizetype i = 0; i < seen.size(); ++i)
            drops += seen[i].toDouble() == 0 && (i == 0 || seen[i - 1].toDouble() > 0);
        EXPECT_EQ(drops, 2);
        EXPECT_EQ(missed->property("progress").toDouble(), 1);
        EXPECT_EQ(missed->property("border").value<QObject *>()->property("color").value<QColor>(), text.success);
    }
}

} // namespace
} // namespace tavrimo

#include "rich_text_views_test.moc"
