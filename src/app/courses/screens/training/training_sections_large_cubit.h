#pragma once

#include "components/models/items_model.h"
#include "courses/screens/training/training_filtered_holder.h"
#include "courses/screens/training/training_sections_holder.h"

#include <QtQmlIntegration>

namespace tavrimo {

// The themes of the course as a two-column grid of cards with a completed-state filter (large layouts).
class TrainingSectionsLargeCubit final
    : public TAVRIMO_STATE_HOLDER(TrainingFilteredHolder<TrainingSectionsHolder<TrainingSectionsLargeReady>>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the Tests tab's assembly")
    // The themes that pass the filter (see sectionCellsForView).
    Q_PROPERTY(tavrimo::ItemsModel *cells READ cellsModel CONSTANT)
    Q_PROPERTY(int completedSectionsCount READ completedSectionsCount NOTIFY stateChanged)
    Q_PROPERTY(int totalSectionsCount READ totalSectionsCount NOTIFY stateChanged)
    Q_PROPERTY(QString courseName READ courseName NOTIFY stateChanged)
    // "all", "completed" or "notCompleted".
    Q_PROPERTY(QString filter READ filter NOTIFY stateChanged)
public:
    // Loads on the question cache's load events only, the earlier ones included.
    TrainingSectionsLargeCubit(TrainingNavigation &navigation, QuestionsRepository &questions,
                               FavoritesRepository &favorites, PacksProgressRepository &progress,
                               CoursesRepository &courses, CourseId courseId, QObject *parent = nullptr);

    ItemsModel *cellsModel() { return &m_cells; }

    // By the shown cell's position.
    Q_INVOKABLE void onSectionTap(int index) { openCell(index); }
    Q_INVOKABLE void onFilterChanged(const QString &filter) { selectFilter(filterFromName(filter)); }

protected:
    Stream<TrainingSectionsLargeReady> readyStates(const QList<SectionPack> &packs) override;

private:
    ItemsModel m_cells;
};

} // namespace tavrimo
