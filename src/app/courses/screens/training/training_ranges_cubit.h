#pragma once

#include "components/models/items_model.h"
#include "courses/screens/training/training_packs_holder.h"

#include <QVariantList>
#include <QtQmlIntegration>

namespace tavrimo {

class PacksProgressRepository;

// The blocks of the course as numbered circles with their completed marks (small layouts).
class TrainingRangesCubit final : public TAVRIMO_STATE_HOLDER(TrainingRangesHolder<TrainingRangesReady>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the Tests tab's assembly")
    // [{start, end, isCompleted}] in pack order.
    Q_PROPERTY(tavrimo::ItemsModel *cells READ cellsModel CONSTANT)
    Q_PROPERTY(int rangesCount READ rangesCount NOTIFY stateChanged)
    Q_PROPERTY(int completedRangesCount READ completedRangesCount NOTIFY stateChanged)
public:
    // Loads on the question cache's load events only, the earlier ones included.
    TrainingRangesCubit(TrainingNavigation &navigation, PacksProgressRepository &progress,
                        QuestionsRepository &questions, CourseId courseId, QObject *parent = nullptr);

    QVariantList cells() const;
    ItemsModel *cellsModel() { return &m_cells; }

    // By the cell's position.
    Q_INVOKABLE void onRangeClick(int index) { openCell(index); }

protected:
    Stream<TrainingRangesReady> readyStates(const QList<RangePack> &packs) override;

private:
    PacksProgressRepository &m_progress;
    ItemsModel m_cells;
};

} // namespace tavrimo
