/*
 * Adds two GET routes to the fake server, one for the documents and the video page that practice
 * fixtures link to, one for the checklist article. The PDF is made once while mounting, and the
 * handlers answer later requests from it and from the constant pages. Other paths below the two
 * prefixes get a 404.
 */
#include "practice_materials.h"

#include "fake_server.h"
#include "pdf_fixture.h"

namespace testing_support {

namespace {

const QByteArray kHtml = "text/html; charset=utf-8";

const QByteArray kVideoPage = R"(<!DOCTYPE html>
<html lang="ru"><head><meta charset="utf-8"><title>Видео станции</title></head>
<body style="font:18px sans-serif;margin:32px">
<h1>Видео станции</h1>
<p>Здесь показывается видеозапись прохождения станции «Базовая сердечно-лёгочная реанимация».</p>
</body></html>)";

const QByteArray kChecklistArticle = R"(<!DOCTYPE html>
<html lang="ru"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>Чек-лист: базовая сердечно-лёгочная реанимация</title></head>
<body style="font:18px sans-serif;margin:32px;max-width:900px">
<h1>Чек-лист: базовая сердечно-лёгочная реанимация</h1>
<ol>
<li>Убедиться в отсутствии опасности для себя и пострадавшего.</li>
<li>Осторожно встряхнуть пострадавшего за плечи и громко обратиться к нему.</li>
<li>Открыть дыхательные пути и оценить дыхание в течение 10 секунд.</li>
<li>Вызвать помощь и попросить принести автоматический наружный дефибриллятор.</li>
<li>Начать компрессии грудной клетки: частота 100–120 в минуту, глубина 5–6 см.</li>
<li>Чередовать 30 компрессий с 2 вдохами.</li>
<li>Как только доставлен дефибриллятор, следовать его указаниям.</li>
</ol>
</body></html>)";

} // namespace

void mountPracticeMaterials(FakeServer &server)
{
    // Drawing text needs a QGuiApplication, so one must exist before mounting. The handler
    // captures the bytes by value and so outlives this call.
    const QByteArray pdf = pdfFixture(1);
    server.router().add("GET", kMaterialsRoot, [pdf](const FakeRequest &request) {
        // The name itself is not checked: "osce.pdf" and "passports/37.pdf" get the same document.
        if (request.path.endsWith(".pdf"))
            return FakeResponse::ok(pdf, "application/pdf");
        // Compared as a whole path, so a video link for another station needs its own branch.
        if (request.path == QByteArray(kMaterialsRoot) + "video_11")
            return FakeResponse::ok(kVideoPage, kHtml);
        return FakeResponse::notFound();
    });
    server.router().add("GET", "/articles/", [](const FakeRequest &request) {
        return request.path == "/articles/cpr-basic" ? FakeResponse::ok(kChecklistArticle, kHtml)
                                                     : FakeResponse::notFound();
    });
}

} // namespace testing_support
