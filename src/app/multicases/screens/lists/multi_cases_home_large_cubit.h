/*
 * Serves the large layout, where one topic's cases stand beside the list of topics. Most getters
 * read the current state and fall back to a neutral value when it holds no data, so QML can bind
 * to them from the start. The two switches are read from m_choices instead, which outlasts changes
 * of state and is what MultiCasesHomeHolders copies when it replaces this holder. Invokables that
 * alter a choice rebuild the state, and the others pass the action to the feed.
 */
#pragma once

#include "common/state/state_holder.h"
#include "components/models/items_model.h"
#include "multicases/screens/lists/case_cells_model.h"
#include "multicases/screens/lists/multi_cases_home_feed.h"

#include <QtQmlIntegration>

namespace tavrimo {

// The clinical cases tab on large layouts: a rail of topics beside the selected topic's cases,
// with the favourites on a second tab. Follows its inputs from its creation.
class MultiCasesHomeLargeCubit : public TAVRIMO_STATE_HOLDER(StateHolder<MultiCasesHomeLargeState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the clinical cases assembly")
    Q_PROPERTY(bool courseUpdating READ courseUpdating NOTIFY stateChanged)
    // topicCellsForView
    Q_PROPERTY(tavrimo::ItemsModel *topics READ topicsModel CONSTANT)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY stateChanged)
    Q_PROPERTY(int totalLearned READ totalLearned NOTIFY stateChanged)
    // caseCellForView
    Q_PROPERTY(tavrimo::CaseCellsModel *favorites READ favoritesModel CONSTANT)
    // -1 without data.
    Q_PROPERTY(int selectedTopicId READ selectedTopicId NOTIFY stateChanged)
    Q_PROPERTY(QString topicTitle READ topicTitle NOTIFY stateChanged)
    Q_PROPERTY(int multiCasesCount READ multiCasesCount NOTIFY stateChanged)
    Q_PROPERTY(int learnedPercent READ learnedPercent NOTIFY stateChanged)
    Q_PROPERTY(int favoritesCount READ favoritesCount NOTIFY stateChanged)
    Q_PROPERTY(bool showOnlyFavorites READ showOnlyFavorites NOTIFY stateChanged)
    Q_PROPERTY(bool showDiagnosis READ showDiagnosis NOTIFY stateChanged)
    // caseCellForView
    Q_PROPERTY(tavrimo::CaseCellsModel *cells READ cellsModel CONSTANT)
public:
    // `choices` carries what the user chose in an earlier holder of the tab.
    MultiCasesHomeLargeCubit(MultiCasesHomeServices services, MultiCasesHomeLargeChoices choices = {},
                             QObject *parent = nullptr);

    // True only in the need-update state. A check that runs while data is shown does not appear
    // here.
    bool courseUpdating() const;
    // Builds the view's form of the topics afresh on each call; QML binds to topicsModel(), which
    // follows it.
    QVariantList topics() const;
    // Counts the whole course; the pane getters below count the selected topic.
    int totalCount() const { return data() ? data()->totalCount : 0; }
    int totalLearned() const { return data() ? data()->totalLearned : 0; }
    // This is the topic actually shown, which differs from the requested one when that is absent
    // from the topics.
    int selectedTopicId() const { return data() ? data()->selectedTopicId.id : -1; }
    QString topicTitle() const { return data() ? data()->pane.topicTitle : QString(); }
    // Counts the topic's cases before the favourites switch is applied, so it can be larger than
    // the number of cells.
    int multiCasesCount() const { return data() ? data()->pane.multiCasesCount : 0; }
    int learnedPercent() const { return data() ? data()->pane.learnedPercent : 0; }
    int favoritesCount() const { return data() ? data()->pane.favoritesCount : 0; }
    // Answers from the choices, so a switch keeps its value while there is no data to show.
    bool showOnlyFavorites() const { return m_choices.showOnlyFavorites; }
    bool showDiagnosis() const { return m_choices.showDiagnosis; }
    ItemsModel *topicsModel() { return &m_topics; }
    CaseCellsModel *favoritesModel() { return &m_favorites; }
    CaseCellsModel *cellsModel() { return &m_cells; }
    const MultiCasesHomeLargeChoices &choices() const { return m_choices; }

    Q_INVOKABLE void onTopicSelected(int topicId);
    Q_INVOKABLE void toggleShowOnlyFavorites();
    Q_INVOKABLE void toggleShowDiagnosis();
    Q_INVOKABLE void onMultiCaseTap(const QString &caseId) { m_feed.openCase(caseId); }
    Q_INVOKABLE void onFavoriteTap(const QString &caseId) { m_feed.toggleFavorite(caseId); }
    Q_INVOKABLE void openSearch() { m_feed.openSearch(); }
    Q_INVOKABLE void onCheckUpdateClick();
    // The same check as onCheckUpdateClick(), but returned as a task so that the caller can wait
    // for its end.
    QCoro::Task<> checkForUpdates() { return m_feed.checkForUpdates(); }
    void close() override;

private:
    // Null in the loading and need-update states; the getters above test it for that reason.
    const MultiCasesHomeLargeStateData *data() const { return std::get_if<MultiCasesHomeLargeStateData>(&state()); }
    void rebuild();
    const std::vector<SingleMultiCaseState> &favoriteCells() const;
    const std::vector<SingleMultiCaseState> &paneCells() const;

    ItemsModel m_topics;
    CaseCellsModel m_favorites;
    CaseCellsModel m_cells;
    MultiCasesHomeLargeChoices m_choices;
    // Must stay below the members its callback uses: it is built after them and destroyed before
    // them, and its destructor ends the listening.
    MultiCasesHomeFeed m_feed;
};

} // namespace tavrimo
