/*
 * Declares the state of a topic's case list and the holder that derives it. The holder keeps its
 * raw inputs, which are the cases, topic, progress, favourite ids and switches, apart from the
 * state, so a change of one input can rebuild the state from all of them. Views read plain values
 * from the state and the cells through a model of their own, which spares unchanged rows.
 */
#pragma once

#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"
#include "components/models/items_model.h"
#include "multicases/screens/lists/case_cells_model.h"
#include "multicases/screens/lists/multi_case_cells.h"
#include "multicases/viewing/multi_cases_viewing_interactors.h"

#include <QtQmlIntegration>

namespace tavrimo {

class MultiCasesFavoritesRepositoryImpl;
class MultiCasesNavigation;

struct MultiCasesListState {
    static constexpr const char *kind = "data";
    QString title;
    // Only the cells that pass the favourites filter, so there may be fewer than `total`.
    std::vector<SingleMultiCaseState> cells;
    // -1 before the first load.
    int total = -1;
    // Among all cases of the topic, shown or not.
    int learned = 0;
    int favoritesCount = 0;
    // This default and the next repeat those of m_showOnlyFavorites and m_showDiagnosis. Change
    // them together, or the first state contradicts the switches.
    bool showOnlyFavorites = false;
    bool showDiagnosis = true;
    bool operator==(const MultiCasesListState &) const = default;
};

// The cases of one topic with their medals, results and stars, following the course's progress
// and favourites while the page is open. The cases and the topic are read once per opening.
class MultiCasesCubit : public TAVRIMO_STATE_HOLDER(StateHolder<MultiCasesListState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the clinical cases assembly")
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    // caseCellForView
    Q_PROPERTY(tavrimo::CaseCellsModel *cells READ cellsModel CONSTANT)
    // Never below 0.
    Q_PROPERTY(int total READ total NOTIFY stateChanged)
    Q_PROPERTY(int learnedPercent READ learnedPercent NOTIFY stateChanged)
    Q_PROPERTY(int favoritesCount READ favoritesCount NOTIFY stateChanged)
    Q_PROPERTY(bool showOnlyFavorites READ showOnlyFavorites NOTIFY stateChanged)
    Q_PROPERTY(bool showDiagnosis READ showDiagnosis NOTIFY stateChanged)
public:
    struct Reads {
        ViewMultiCasesInTopicInteractor casesInTopic;
        GetMultiCasesTopicInfoInteractor topicInfo;
        WatchAllMultiCasesProgressInteractor progress;
    };

    MultiCasesCubit(MultiCasesTopicId topicId, Reads reads, MultiCasesFavoritesRepositoryImpl &favorites,
                    MultiCasesNavigation &navigation, QObject *parent = nullptr);

    QString title() const { return state().title; }
    // The model is a member, so the pointer stays the same for the holder's whole life and must
    // not be used after it.
    CaseCellsModel *cellsModel() { return &m_cells; }
    int total() const { return std::max(0, state().total); }
    // Uses total() and not the raw field: before the first load -1 becomes 0, which gives 0
    // percent. Later 3 of 7 gives 42.
    int learnedPercent() const { return learnedPercentOf(state().learned, total()); }
    int favoritesCount() const { return state().favoritesCount; }
    bool showOnlyFavorites() const { return state().showOnlyFavorites; }
    bool showDiagnosis() const { return state().showDiagnosis; }

    // A failed read ends the load and leaves the state as it was.
    QCoro::Task<> onOpenPage();
    Q_INVOKABLE void toggleFavorite(const QString &caseId);
    Q_INVOKABLE void toggleShowOnlyFavorites();
    Q_INVOKABLE void toggleShowDiagnosis();
    Q_INVOKABLE void openMultiCase(const QString &caseId);
    void close() override;

private:
    void emitList();
    // A reference into the current state, to be read before the next one replaces it.
    const std::vector<SingleMultiCaseState> &cellStates() const { return state().cells; }
    // Views pass bare case ids; the topic's course completes them to the key that favourites use.
    MultiCaseId idOf(const QString &caseId) const { return {caseId, m_topicId.courseId}; }

    MultiCasesTopicId m_topicId;
    Reads m_reads;
    // Held by reference like the navigation, so both must outlive this holder.
    MultiCasesFavoritesRepositoryImpl &m_favorites;
    MultiCasesNavigation &m_navigation;
    std::vector<MultiCaseInfo> m_cases;
    CaseCellsModel m_cells;
    // Absent until the topic was read; the title is then empty and the favourites count 0.
    std::optional<MultiCasesTopic> m_topic;
    QSet<MultiCaseId> m_favoriteIds;
    std::vector<MultiCaseUserProgress> m_progress;
    bool m_showOnlyFavorites = false;
    bool m_showDiagnosis = true;
    // Declared last, the subscriptions are destroyed first, before the fields their callbacks
    // write.
    Subscription m_progressSubscription;
    Subscription m_favoritesSubscription;
};

} // namespace tavrimo
