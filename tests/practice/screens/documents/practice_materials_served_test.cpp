/*
 * Checks that the addresses named in the practice fixtures lead to real material on a server set
 * up like the manual run. Addresses are collected from the fixture data, moved to this test's
 * server by fetch, downloaded with the real sharer and then opened as a PDF or read as a page.
 * Unknown paths have to fail.
 */
#include "fake_server/content_server_test.h"
#include "fake_server/manual_run.h"
#include "fake_server/practice_fixtures.h"
#include "fake_server/practice_materials.h"
#include "no_file_manager.h"
#include "practice/screens/documents/practice_document_sharer_impl.h"
#include "support/await.h"

#include <QFile>
#include <QPdfDocument>
#include <QTemporaryDir>

using namespace tavrimo;
using namespace testing_support;
using tavrimo::proto::practice::PracticeData;
using tavrimo::proto::practice::PracticeMaterial;

namespace {

// The addresses the fixtures' documents and video name, and the checklist article's as the station page makes
// it, fetched from a server with the manual run's materials as the application downloads them.
class PracticeMaterialsServedTest : public ContentServerTest {
protected:
    PracticeMaterialsServedTest() { mountPracticeMaterials(server); }

    // The same path on this test's server, once the address is checked to be on the manual run's.
    QString fetch(const QString &address)
    {
        // The fixtures name the manual run's origin, while this server listens on a port of its
        // own. The origin is compared first, then just the port is replaced; path and query stay
        // as they were.
        QUrl url(address);
        EXPECT_EQ(url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toString(), manualRunOrigin())
            << address.toStdString();
        url.setPort(server.port());
        // The title is the same for each download, so addresses without a file name share one
        // file: "/articles/cpr-basic?webview=1" is stored as "Материал.pdf". Read the result
        // before the next fetch replaces it.
        return await(sharer.download(QStringLiteral("Материал"), url.toString(), nullptr));
    }

    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Collects one kind of address from the official materials; the function passed in picks the
    // field, and empty fields are skipped. Duplicates are kept, which the counts in the tests rely
    // on.
    static QStringList addresses(const PracticeData &data, std::string (*of)(const PracticeMaterial &))
    {
        QStringList found;
        for (const auto &entry : data.entries()) {
            // An entry holds either a station or a group; for a group its substations take the
            // place of the single station.
            QList<tavrimo::proto::practice::PracticeStation> stations{entry.station()};
            if (entry.has_group())
                stations = {entry.group().substations().begin(), entry.group().substations().end()};
            for (const auto &station : stations) {
                for (const PracticeMaterial &material : station.materials().official()) {
                    if (!of(material).empty())
                        found << QString::fromStdString(of(material));
                }
            }
        }
        return found;
    }

    QTemporaryDir cache;
    NoFileManager revealer;
    PracticeDocumentSharerImpl sharer{webService, cache.filePath(QStringLiteral("documents")), revealer};
};

TEST_F(PracticeMaterialsServedTest, EveryDocumentIsAOnePagePdf)
{
    const auto passport = [](const PracticeMaterial &material) { return material.passport_url(); };
    QStringList documents;
    for (const PracticeData &data : {standardPractice("v1"), generatedPractice(12, 1, "v1")})
        documents << QString::fromStdString(data.osce_document().url()) << addresses(data, passport);
    // Two osce_document addresses, one for each data set, and 13 passports make 15. Without this
    // check, fixtures that yield no addresses would let the loop below pass without testing
    // anything.
    ASSERT_EQ(documents.size(), 2 + 1 + 12);

    for (const QString &address : documents) {
        QPdfDocument pdf;
        EXPECT_EQ(pdf.load(fetch(address)), QPdfDocument::Error::None) << address.toStdString();
        EXPECT_EQ(pdf.pageCount(), 1) << address.toStdString();
    }
}

TEST_F(PracticeMaterialsServedTest, TheVideoAndTheChecklistArticleArePages)
{
    const auto video = [](const PracticeMaterial &material) { return material.video_url(); };
    const QStringList videos = addresses(standardPractice("v1"), video);
    // Stops the test if there is no video, because first() below needs an element.
    ASSERT_EQ(videos.size(), 1);
    EXPECT_TRUE(read(fetch(videos.first())).contains("<h1>Видео станции</h1>"));

    // This address is written out here, not taken from the fixture data, and its query has to
    // survive the change of port in fetch.
    const QByteArray article = read(fetch(manualRunOrigin() + QStringLiteral("/articles/cpr-basic?webview=1")));
    EXPECT_TRUE(article.contains("<h1>Чек-лист: базовая сердечно-лёгочная реанимация</h1>")) << article.constData();
}

TEST_F(PracticeMaterialsServedTest, AnUnknownMaterialOrArticleIsNotFound)
{
    // Near misses of served paths: another number, another extension, another article. Any
    // standard exception counts, so the test does not depend on the exact error type.
    for (const char *path : {"/materials/video_12", "/materials/osce.txt", "/articles/cpr-advanced"})
        EXPECT_THROW(fetch(manualRunOrigin() + QLatin1String(path)), std::exception) << path;
}

} // namespace
