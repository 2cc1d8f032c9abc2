#pragma once

#include "components/models/items_model.h"
#include "courses/screens/training/training_filtered_holder.h"
#include "courses/screens/training/training_packs_holder.h"

#include <QVariantList>
#include <QtQmlIntegration>

namespace tavrimo {

class FavoritesRepository;
class MistakesRepository;
class PacksProgressRepository;

// The blocks of the course as cards with mistakes, favourites, best result and a filter (large layouts).
class TrainingRangesLargeCubit final
    : public TAVRIMO_STATE_HOLDER(TrainingFilteredHolder<TrainingRangesHolder<TrainingRangesLargeReady>>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the Tests tab's assembly")
    // The blocks that pass the filter, in pack order:
    // [{index, start, end, isCompleted, mistakesCount, favoritesCount, bestResult}].
    Q_PROPERTY(tavrimo::ItemsModel *shownCells READ shownCells CONSTANT)
    Q_PROPERTY(int rangesCount READ rangesCount NOTIFY stateChanged)
    Q_PROPERTY(int completedRangesCount READ completedRangesCount NOTIFY stateChanged)
    // "all", "completed" or "notCompleted".
    Q_PROPERTY(QString filter READ filter NOTIFY stateChanged)
public:
    // Loads at once and again on every load event of the question cache, the earlier ones included.
    TrainingRangesLargeCubit(TrainingNavigation &navigation, PacksProgressRepository &progress,
                             QuestionsRepository &questions, FavoritesRepository &favorites,
                             MistakesRepository &mistakes, CourseId courseId, QObject *parent = nullptr);

    ItemsModel *shownCells() { return &m_shownCells; }

    // By the block's position among all blocks (the `index` of a shown cell).
    Q_INVOKABLE void onRangeClick(int index) { openCell(index); }
    Q_INVOKABLE void onFilterSelected(const QString &filter) { selectFilter(filterFromName(filter)); }

protected:
    Stream<TrainingRangesLargeReady> readyStates(const QList<RangePack> &packs) override;

private:
    QVariantList makeShownCells() const;

    PacksProgressRepository &m_progress;
    FavoritesRepository &m_favorites;
    MistakesRepository &m_mistakes;
    ItemsModel m_shownCells;
};

} // namespace tavrimo
