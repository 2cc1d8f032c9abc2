#pragma once

#include "common/state/state_holder.h"
#include "components/models/items_model.h"
#include "practice/content/practice_content_values.h"
#include "practice/quiz/practice_quiz_interactors.h"
#include "practice/screens/stations/practice_document_download.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tavrimo {

class CourseUserDataRepository;
class ExternalLinkOpener;
class PracticeDataRepository;

struct PracticeStationState {
    static constexpr const char *kind = "data";
    PracticeStationData data;
    // The message of the last failed download, present for one state only.
    std::optional<QString> shareError;

    bool operator==(const PracticeStationState &) const = default;
};

// One station of the current course: its official documents and videos and the product's own
// materials, read once when the page opens.
class PracticeStationCubit : public TAVRIMO_STATE_HOLDER(StateHolder<PracticeStationState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with the practice station page")
    Q_PROPERTY(QString label READ label NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    // {kind: "document"|"video", title}, in the content's order.
    Q_PROPERTY(tavrimo::ItemsModel *officialMaterials READ officialMaterialsModel CONSTANT)
    // {kind: "test"|"checklist", title}, in the content's order.
    Q_PROPERTY(tavrimo::ItemsModel *materials READ materialsModel CONSTANT)
    // Empty but for the one state that carries a failed download's message.
    Q_PROPERTY(QString shareError READ shareError NOTIFY stateChanged)
public:
    struct Services {
        const PracticeDataRepository &content;
        CourseUserDataRepository &courses;
        OpenPracticeQuizUseCase openQuiz;
        PracticeRouter &router;
        ExternalLinkOpener &links;
        PracticeDocumentDownload downloadDocument;
        // "https://" and the host of the checklist articles.
        QString articlesAddress;
    };

    PracticeStationCubit(Services services, int stationId, QObject *parent = nullptr);

    QString label() const { return state().data.label; }
    QString title() const { return state().data.title; }
    QVariantList officialMaterials() const;
    QVariantList materials() const;
    ItemsModel *officialMaterialsModel() { return &m_officialMaterials; }
    ItemsModel *materialsModel() { return &m_materials; }
    QString shareError() const { return state().shareError.value_or(QString()); }

    // By the index in officialMaterials; a video's index opens nothing here, and the other way round.
    Q_INVOKABLE void openDocument(int index);
    Q_INVOKABLE void openVideo(int index);
    // `origin`: the download icon's rectangle in window coordinates.
    Q_INVOKABLE void downloadDocument(int index, const QRectF &origin);
    // By the index in materials: the station's quiz, or a product checklist's article.
    Q_INVOKABLE void openMaterial(int index);
    Q_INVOKABLE void showOfficialDocumentHint();
    Q_INVOKABLE void showPreparationHint();

    QCoro::Task<> onVideoTap(PracticeStationVideo video);
    QCoro::Task<> onMaterialTap(PracticeStationMaterialItem material);
    QCoro::Task<> onOfficialDocumentDownloadTap(PracticeStationDocument document, std::optional<QRectF> origin);

private:
    QCoro::Task<> loadLocalData();
    // Shown once: the message is cleared again on the next turn.
    void showShareError(const QString &message);
    template <typename Material>
    const Material *officialAt(int index) const
    {
        const QList<PracticeOfficialMaterial> &all = state().data.officialMaterials;
        return index >= 0 && index < all.size() ? std::get_if<Material>(&all[index]) : nullptr;
    }

    Services m_services;
    int m_stationId;
    ItemsModel m_officialMaterials;
    ItemsModel m_materials;
};

} // namespace tavrimo
