/*
 * Reads one station of the default course, shows its official and own materials as two lists, and
 * acts on taps given as indexes into those lists. The constructor starts the read itself; until it
 * ends both lists are empty, so no index finds a material. A tap copies the chosen material into a
 * coroutine, because the state it came from may be replaced during a wait. Coroutines that use the
 * cubit after waiting check first that it still exists.
 */
#include "practice/screens/stations/practice_station_cubit.h"

#include "common/async/run_detached.h"
#include "common/overloaded.h"
#include "common/reactive/first_value.h"
#include "data/device/external_link_opener.h"
#include "domain/repositories/user_data/course_user_data_repository.h"
#include "practice/content/practice_data_repository.h"
#include "practice/quiz/practice_router.h"

#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace tavrimo {

PracticeStationCubit::PracticeStationCubit(Services services, int stationId, QObject *parent)
    : StateHolder(PracticeStationState{}, parent),
      m_services(std::move(services)),
      m_stationId(stationId)
{
    followInModel(*this, m_officialMaterials, &PracticeStationCubit::officialMaterials);
    followInModel(*this, m_materials, &PracticeStationCubit::materials);
    // Started after both models are tied to the state, so they are in place whenever the station
    // arrives.
    runDetached(loadLocalData(), QStringLiteral("Reading the practice station"));
}

QCoro::Task<> PracticeStationCubit::loadLocalData()
{
    // Marks this load, so that after the wait it can be told whether the result is still wanted.
    // Whatever the rest needs is put into locals first, and the cubit is not used again until the
    // token has been checked.
    const LoadToken token = startLoad();
    const PracticeDataRepository &content = m_services.content;
    const int stationId = m_stationId;
    // Only the first course is taken: a later change of the default course does not reload an open
    // page.
    auto readCourse = firstValue(m_services.courses.defaultCourseId());
    const std::optional<CourseId> course = co_await std::move(readCourse);
    if (!course || !token.isCurrent())
        co_return;
    // A station the content does not have leaves the state as it was. A message already on show is
    // carried over.
    if (std::optional<PracticeStationData> station = content.getStationData(*course, stationId))
        emitState({std::move(*station), state().shareError});
}

QVariantList PracticeStationCubit::officialMaterials() const
{
    // Each material must give exactly one row, in order: the page sends the row number back, and
    // officialAt uses it on the state's own list. Leaving a row out here would make later taps
    // open the wrong material.
    QVariantList out;
    for (const PracticeOfficialMaterial &material : state().data.officialMaterials) {
        out.append(std::visit(Overloaded{[](const PracticeStationDocument &document) {
                                             return QVariantMap{{QStringLiteral("kind"), QStringLiteral("document")},
                                                                {QStringLiteral("title"), document.title}};
                                         },
                                         [](const PracticeStationVideo &video) {
                                             return QVariantMap{{QStringLiteral("kind"), QStringLiteral("video")},
                                                                {QStringLiteral("title"), video.title}};
                                         }},
                              material));
    }
    return out;
}

QVariantList PracticeStationCubit::materials() const
{
    QVariantList out;
    for (const PracticeStationMaterialItem &material : state().data.materials) {
        // Any type other than test is listed as a checklist.
        const bool test = material.type == PracticeStationMaterialType::test;
        out.append(QVariantMap{{QStringLiteral("kind"), test ? QStringLiteral("test") : QStringLiteral("checklist")},
                               {QStringLiteral("title"), material.title}});
    }
    return out;
}

void PracticeStationCubit::openDocument(int index)
{
    // Null for an index out of range and also for a material of the other kind: in a list of a
    // document and a video, index 1 finds nothing here.
    const auto *document = officialAt<PracticeStationDocument>(index);
    if (document && !document->url.isEmpty() && !isClosed())
        runDetached(
            m_services.router.openDocumentViewer(PracticeDocumentKind::stationPassport, document->title, document->url),
            QStringLiteral("practice document viewer"));
}

void PracticeStationCubit::openVideo(int index)
{
    if (const auto *video = officialAt<PracticeStationVideo>(index))
        runDetached(onVideoTap(*video), QStringLiteral("Opening a practice video"));
}

QCoro::Task<> PracticeStationCubit::onVideoTap(PracticeStationVideo video)
{
    // Strict mode rejects a malformed address instead of repairing it. A relative one such as
    // "video/1" still parses as valid, hence the separate check for a scheme.
    const QUrl address(video.url, QUrl::StrictMode);
    if (video.url.isEmpty() || !address.isValid() || address.scheme().isEmpty())
        co_return;
    const QPointer<PracticeStationCubit> self(this);
    ExternalLinkOpener &links = m_services.links;
    auto asking = m_services.router.confirmExternalLink();
    const bool confirmed = co_await std::move(asking);
    // The dialog may outlive the page, so `self` must be tested before isClosed(), which reads the
    // cubit.
    if (!confirmed || !self || isClosed())
        co_return;
    auto opening = links.open(address);
    co_await std::move(opening);
}

void PracticeStationCubit::downloadDocument(int index, const QRectF &origin)
{
    // The document is copied into the coroutine's parameter, so the pointer into the state is not
    // held over the download. An origin without area is passed as none.
    if (const auto *document = officialAt<PracticeStationDocument>(index))
        runDetached(onOfficialDocumentDownloadTap(*document, origin.isValid() ? std::optional(origin) : std::nullopt),
                    QStringLiteral("Downloading a practice document"));
}

QCoro::Task<> PracticeStationCubit::onOfficialDocumentDownloadTap(PracticeStationDocument document,
                                                                  std::optional<QRectF> origin)
{
    if (document.url.isEmpty() || isClosed())
        co_return;
    const QPointer<PracticeStationCubit> self(this);
    auto downloading = m_services.downloadDocument(document.title, document.url, origin);
    const std::optional<QString> failure = co_await std::move(downloading);
    // When the page was destroyed during the download, the message is dropped.
    if (failure && self)
        showShareError(*failure);
}

void PracticeStationCubit::showShareError(const QString &message)
{
    emitState({state().data, message});
    // Takes the data as it is when the timer fires, so a station loaded in between is not
    // overwritten by an older one. The timer goes with the cubit.
    QTimer::singleShot(0, this, [this] { emitState({state().data, std::nullopt}); });
}

void PracticeStationCubit::openMaterial(int index)
{
    const QList<PracticeStationMaterialItem> &all = state().data.materials;
    if (index >= 0 && index < all.size())
        runDetached(onMaterialTap(all[index]), QStringLiteral("Opening a practice material"));
}

QCoro::Task<> PracticeStationCubit::onMaterialTap(PracticeStationMaterialItem material)
{
    if (isClosed())
        co_return;
    if (material.type == PracticeStationMaterialType::test) {
        // Copied: the page may close while the quiz starts.
        OpenPracticeQuizUseCase openQuiz = m_services.openQuiz;
        // The quiz is chosen by the page's station id alone; nothing from the tapped material goes
        // into it.
        auto opening = openQuiz.call(PracticeQuizTypeStation{m_stationId});
        co_await std::move(opening);
        co_return;
    }
    // Only the product's own checklists with a non-empty id have an article to open; other rows
    // ignore the tap. Past this check the id can be dereferenced.
    if (material.source != PracticeMaterialSource::tavrimo || material.checklistId.value_or(QString()).isEmpty())
        co_return;
    // Encoding keeps the id within one path segment: "a/b" becomes "a%2Fb", and a "?" in it cannot
    // start the query early.
    const QString address = m_services.articlesAddress + QStringLiteral("/articles/")
        + QString::fromUtf8(QUrl::toPercentEncoding(*material.checklistId)) + QStringLiteral("?webview=1");
    auto opening = m_services.router.openArticlesViewer(material.title, address);
    co_await std::move(opening);
}

void PracticeStationCubit::showOfficialDocumentHint()
{
    if (!isClosed())
        runDetached(m_services.router.showOfficialDocumentHintDialog(), QStringLiteral("official document hint"));
}

void PracticeStationCubit::showPreparationHint()
{
    if (!isClosed())
        runDetached(m_services.router.showTavrimoPreparationHintDialog(), QStringLiteral("preparation hint"));
}

} // namespace tavrimo

#include "moc_practice_station_cubit.cpp"
