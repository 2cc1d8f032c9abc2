/*
 * Joins a course's practice content with the set of done stations into one state for the practice
 * tab, and passes the tab's taps on to the router, the quiz and the document download. Content and
 * done ids are kept in separate members, and a change to either goes through emitData, which
 * rebuilds the list and the counts from both. Nothing is read before init runs, so the list stays
 * empty until then. Taps run as detached tasks that do nothing once the holder is closed, and a
 * failed download comes back as a message in the state.
 */
#include "practice/screens/stations/practice_main_cubit.h"

#include "common/async/run_detached.h"
#include "common/overloaded.h"
#include "practice/content/practice_data_repository.h"
#include "practice/domain/practice_station_progress_repository.h"
#include "practice/quiz/practice_router.h"

#include <QPointer>
#include <QTimer>

namespace tavrimo {

namespace {

// The use case is a parameter, so the coroutine keeps its own copy: the tab may close while the quiz starts.
QCoro::Task<> openQuizOf(OpenPracticeQuizUseCase openQuiz, PracticeQuizType type)
{
    auto opening = openQuiz.call(std::move(type));
    co_await std::move(opening);
}

} // namespace

PracticeMainCubit::PracticeMainCubit(Services services, QObject *parent)
    : StateHolder(PracticeMainState{}, parent),
      m_services(std::move(services))
{
    // The model object stays the same for the cubit's whole life, as its property is CONSTANT; its
    // rows follow items() instead.
    followInModel(*this, m_items, &PracticeMainCubit::items);
}

void PracticeMainCubit::init()
{
    // The content is listed before the done stations are watched, so on the first run stations
    // show as not done until the subscription delivers its first set.
    loadLocalData();
    m_doneSubscription = m_services.stations.watchDoneStationIds(m_services.courseId)
                             .subscribe([this](const QSet<PracticeStationId> &done) {
                                 m_done = done;
                                 emitData();
                             });
    m_updatesSubscription = m_services.content.onPracticeUpdated().subscribe([this](const CourseId &course) {
        // The event names only the course, so the content is read again in full; updates of other
        // courses are ignored.
        if (course == m_services.courseId)
            loadLocalData();
    });
}

void PracticeMainCubit::loadLocalData()
{
    // A course whose practice was removed lists nothing any more.
    m_content = m_services.content.getMainContent(m_services.courseId).value_or(PracticeMainContent{});
    // m_done is left as it is: ids of stations that the new content no longer lists cost nothing,
    // since emitData counts only listed ones.
    emitData();
}

void PracticeMainCubit::emitData()
{
    // Starts from an empty state, so the counts and the flag never add up over repeated calls.
    PracticeMainState next;
    for (const PracticeStationsItem &item : m_content.items) {
        next.items.append(std::visit(
            Overloaded{[this](const PracticeStationItem &station) -> PracticeStationsViewItem {
                           return PracticeStationViewItem{station.id, station.title, m_done.contains(station.id)};
                       },
                       [](const PracticeGroupNoteItem &note) -> PracticeStationsViewItem {
                           return PracticeGroupNoteViewItem{note.note};
                       }},
            item));
        // Looks at the item just appended. A note, a done station and an open station give a done
        // count of 1 and make the test available; notes alone leave it unavailable.
        if (const auto *station = std::get_if<PracticeStationViewItem>(&next.items.last())) {
            next.allStationsTestAvailable = true;
            next.doneStationsCount += station->isDone ? 1 : 0;
        }
    }
    next.totalStations = m_content.stationsCount;
    next.osceDocument = m_content.osceDocument;
    // Carried over so that a content or progress update arriving while a message is up does not
    // wipe it before showShareError clears it.
    next.shareError = state().shareError;
    emitState(std::move(next));
}

QString PracticeMainCubit::progressText() const
{
    return QStringLiteral("Изучено %1 из %2 станций").arg(state().doneStationsCount).arg(state().totalStations);
}

qreal PracticeMainCubit::progress() const
{
    // The cast makes the division fractional: 3 of 12 gives 0.25, where integers would give 0. An
    // empty course gives 0 instead of dividing by zero.
    return state().totalStations == 0 ? 0 : qreal(state().doneStationsCount) / state().totalStations;
}

QVariantList PracticeMainCubit::items() const
{
    QVariantList out;
    for (const PracticeStationsViewItem &item : state().items) {
        out.append(std::visit(Overloaded{[](const PracticeGroupNoteViewItem &note) {
                                             return QVariantMap{{QStringLiteral("kind"), QStringLiteral("note")},
                                                                {QStringLiteral("text"), note.note}};
                                         },
                                         [](const PracticeStationViewItem &station) {
                                             return QVariantMap{{QStringLiteral("kind"), QStringLiteral("station")},
                                                                {QStringLiteral("stationId"), station.id.id},
                                                                {QStringLiteral("text"), station.title},
                                                                {QStringLiteral("isDone"), station.isDone}};
                                         }},
                              item));
    }
    return out;
}

void PracticeMainCubit::openStation(int stationId)
{
    if (!isClosed())
        runDetached(m_services.router.openStation(stationId), QStringLiteral("practice station"));
}

void PracticeMainCubit::startAllStationsQuiz()
{
    if (isClosed() || !state().allStationsTestAvailable)
        return;
    runDetached(openQuizOf(m_services.openQuiz, PracticeQuizTypeAllStations{}),
                QStringLiteral("Starting the all-stations practice quiz"));
}

void PracticeMainCubit::openOfficialDocument()
{
    const PracticeOsceDocument &document = state().osceDocument;
    if (!document.url.isEmpty() && !isClosed())
        runDetached(
            m_services.router.openDocumentViewer(PracticeDocumentKind::stationsList, document.title, document.url),
            QStringLiteral("practice document viewer"));
}

void PracticeMainCubit::downloadOfficialDocument(const QRectF &origin)
{
    // A QRectF is valid only with a positive width and height, so a 0 by 0 rectangle is passed on
    // as no origin.
    runDetached(onOfficialDocumentDownloadTap(origin.isValid() ? std::optional(origin) : std::nullopt),
                QStringLiteral("Downloading the practice stations list"));
}

QCoro::Task<> PracticeMainCubit::onOfficialDocumentDownloadTap(std::optional<QRectF> origin)
{
    // A copy, not a reference: emitState may replace the state while the download is awaited.
    const PracticeOsceDocument document = state().osceDocument;
    if (document.url.isEmpty() || isClosed())
        co_return;
    // The cubit may be destroyed during the download. The pointer then turns null, and no member
    // is touched after the wait before it is checked.
    const QPointer<PracticeMainCubit> self(this);
    auto downloading = m_services.downloadDocument(document.title, document.url, origin);
    const std::optional<QString> failure = co_await std::move(downloading);
    if (failure && self)
        showShareError(*failure);
}

void PracticeMainCubit::showShareError(const QString &message)
{
    PracticeMainState shown = state();
    shown.shareError = message;
    emitState(shown);
    // With `this` as the context, the timer is dropped if the cubit is destroyed first. The state
    // is read again when it fires, so updates made in between are kept and only the message goes.
    QTimer::singleShot(0, this, [this] {
        PracticeMainState cleared = state();
        cleared.shareError.reset();
        emitState(std::move(cleared));
    });
}

void PracticeMainCubit::showOfficialDocumentHint()
{
    if (!isClosed())
        runDetached(m_services.router.showOfficialDocumentHintDialog(), QStringLiteral("official document hint"));
}

void PracticeMainCubit::close()
{
    // Both callbacks capture `this` and emit, so they are cancelled before the base closes the
    // holder.
    m_doneSubscription.cancel();
    m_updatesSubscription.cancel();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_practice_main_cubit.cpp"
