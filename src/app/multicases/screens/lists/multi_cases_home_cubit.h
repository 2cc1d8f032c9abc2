/*
 * Serves the small layout of the tab: QML reads its properties and calls its invokables, and a
 * MultiCasesHomeFeed does the work behind them. Taps, searches and update checks go straight to
 * the feed, while the values shown come from the state, which is one of loading, need-update or
 * data. The two list models are members handed out by pointer, so they live exactly as long as the
 * holder. MultiCasesHomeHolders calls onOpen() right after creating it and close() before deleting
 * it.
 */
#pragma once

#include "common/state/state_holder.h"
#include "components/models/items_model.h"
#include "multicases/screens/lists/case_cells_model.h"
#include "multicases/screens/lists/multi_cases_home_feed.h"

#include <QtQmlIntegration>

namespace tavrimo {

// The clinical cases tab on small layouts: the topics, which open their case lists, and the
// favourite cases.
class MultiCasesHomeCubit : public TAVRIMO_STATE_HOLDER(StateHolder<MultiCasesHomeState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the clinical cases assembly")
    Q_PROPERTY(bool courseUpdating READ courseUpdating NOTIFY stateChanged)
    // topicCellsForView
    Q_PROPERTY(tavrimo::ItemsModel *topics READ topicsModel CONSTANT)
    Q_PROPERTY(int learned READ learned NOTIFY stateChanged)
    Q_PROPERTY(int total READ total NOTIFY stateChanged)
    // caseCellForView
    Q_PROPERTY(tavrimo::CaseCellsModel *favorites READ favoritesModel CONSTANT)
public:
    MultiCasesHomeCubit(MultiCasesHomeServices services, QObject *parent = nullptr);

    bool courseUpdating() const;
    QVariantList topics() const;
    ItemsModel *topicsModel() { return &m_topics; }
    int learned() const;
    int total() const;
    CaseCellsModel *favoritesModel() { return &m_favorites; }

    // Starts following the inputs.
    void onOpen();
    Q_INVOKABLE void onTopicClick(int topicId) { m_feed.openTopic(topicId); }
    Q_INVOKABLE void onMultiCaseTap(const QString &caseId) { m_feed.openCase(caseId); }
    Q_INVOKABLE void onFavoriteTap(const QString &caseId) { m_feed.toggleFavorite(caseId); }
    Q_INVOKABLE void openSearch() { m_feed.openSearch(); }
    Q_INVOKABLE void onCheckUpdateClick();
    QCoro::Task<> checkForUpdates() { return m_feed.checkForUpdates(); }
    void close() override;

private:
    // Null while the state is loading or need-update, so check the result before use.
    const MultiCasesHomeStateData *data() const { return std::get_if<MultiCasesHomeStateData>(&state()); }
    const std::vector<SingleMultiCaseState> &favoriteCells() const;

    ItemsModel m_topics;
    CaseCellsModel m_favorites;
    // Declared last, so it is destroyed first and stops listening while the models above still
    // exist.
    MultiCasesHomeFeed m_feed;
};

} // namespace tavrimo
