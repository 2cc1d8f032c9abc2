#pragma once

#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"
#include "components/models/items_model.h"
#include "practice/content/practice_content_values.h"
#include "practice/quiz/practice_quiz_interactors.h"
#include "practice/screens/stations/practice_document_download.h"

#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tavrimo {

class PracticeDataRepository;
class PracticeStationProgressRepository;

struct PracticeGroupNoteViewItem {
    QString note;
    bool operator==(const PracticeGroupNoteViewItem &) const = default;
};

struct PracticeStationViewItem {
    PracticeStationId id;
    QString title;
    bool isDone = false;
    bool operator==(const PracticeStationViewItem &) const = default;
};

using PracticeStationsViewItem = std::variant<PracticeGroupNoteViewItem, PracticeStationViewItem>;

struct PracticeMainState {
    static constexpr const char *kind = "data";
    int totalStations = 0;
    int doneStationsCount = 0;
    PracticeOsceDocument osceDocument;
    QList<PracticeStationsViewItem> items;
    // The all-stations test is offered while at least one station is listed.
    bool allStationsTestAvailable = false;
    // The message of the last failed download, present for one state only.
    std::optional<QString> shareError;
    bool operator==(const PracticeMainState &) const = default;
};

// The practice tab of a course: how many stations are done, the official stations list, the stations with
// their groups' notes, and the test over all stations. Follows the course's content and done stations.
class PracticeMainCubit : public TAVRIMO_STATE_HOLDER(StateHolder<PracticeMainState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with the practice tab")
    Q_PROPERTY(QString progressText READ progressText NOTIFY stateChanged)
    Q_PROPERTY(qreal progress READ progress NOTIFY stateChanged)
    Q_PROPERTY(QString documentTitle READ documentTitle NOTIFY stateChanged)
    // {kind: "note", text} or {kind: "station", stationId, text, isDone}, in content order.
    Q_PROPERTY(tavrimo::ItemsModel *items READ itemsModel CONSTANT)
    Q_PROPERTY(bool allStationsTestAvailable READ allStationsTestAvailable NOTIFY stateChanged)
    // Empty but for the one state that carries a failed download's message.
    Q_PROPERTY(QString shareError READ shareError NOTIFY stateChanged)
public:
    struct Services {
        PracticeRouter &router;
        const PracticeDataRepository &content;
        PracticeStationProgressRepository &stations;
        OpenPracticeQuizUseCase openQuiz;
        PracticeDocumentDownload downloadDocument;
        CourseId courseId;
    };

    explicit PracticeMainCubit(Services services, QObject *parent = nullptr);

    void init();
    QString progressText() const;
    qreal progress() const;
    QString documentTitle() const { return state().osceDocument.title; }
    QVariantList items() const;
    ItemsModel *itemsModel() { return &m_items; }
    bool allStationsTestAvailable() const { return state().allStationsTestAvailable; }
    QString shareError() const { return state().shareError.value_or(QString()); }

    Q_INVOKABLE void openStation(int stationId);
    Q_INVOKABLE void startAllStationsQuiz();
    Q_INVOKABLE void openOfficialDocument();
    // `origin`: the download icon's rectangle in window coordinates.
    Q_INVOKABLE void downloadOfficialDocument(const QRectF &origin);
    QCoro::Task<> onOfficialDocumentDownloadTap(std::optional<QRectF> origin);
    Q_INVOKABLE void showOfficialDocumentHint();
    void close() override;

private:
    void loadLocalData();
    void emitData();
    // Shown once: the message is cleared again on the next turn.
    void showShareError(const QString &message);

    Services m_services;
    PracticeMainContent m_content;
    QSet<PracticeStationId> m_done;
    ItemsModel m_items;
    Subscription m_doneSubscription;
    Subscription m_updatesSubscription;
};

} // namespace tavrimo
