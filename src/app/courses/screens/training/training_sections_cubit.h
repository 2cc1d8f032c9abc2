#pragma once

#include "components/models/items_model.h"
#include "courses/screens/training/training_sections_holder.h"

#include <QtQmlIntegration>

namespace tavrimo {

// The themes of the course as a list of cards (small layouts).
class TrainingSectionsCubit final : public TAVRIMO_STATE_HOLDER(TrainingSectionsHolder<TrainingSectionsData>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the Tests tab's assembly")
    Q_PROPERTY(tavrimo::ItemsModel *cells READ cellsModel CONSTANT)
    Q_PROPERTY(int completedSectionsCount READ completedSectionsCount NOTIFY stateChanged)
    Q_PROPERTY(int totalSectionsCount READ totalSectionsCount NOTIFY stateChanged)
    Q_PROPERTY(QString courseName READ courseName NOTIFY stateChanged)
public:
    // Loads on the question cache's load events only, the earlier ones included.
    TrainingSectionsCubit(TrainingNavigation &navigation, QuestionsRepository &questions,
                          FavoritesRepository &favorites, PacksProgressRepository &progress, CoursesRepository &courses,
                          CourseId courseId, QObject *parent = nullptr);

    ItemsModel *cellsModel() { return &m_cells; }

    // By the cell's position.
    Q_INVOKABLE void onSectionTap(int index) { openCell(index); }

protected:
    Stream<TrainingSectionsData> readyStates(const QList<SectionPack> &packs) override;

private:
    ItemsModel m_cells;
};

} // namespace tavrimo
