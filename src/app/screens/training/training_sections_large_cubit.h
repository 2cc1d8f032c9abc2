#pragma once

#include "common/reactive/value_subject.h"
#include "screens/training/training_packs_holder.h"

#include <QVariantList>
#include <QtQmlIntegration>

namespace tavrimo {

class CoursesRepository;
class FavoritesRepository;
class PacksProgressRepository;

// The themes of the course as a two-column grid of cards with a completed-state filter (large layouts).
class TrainingSectionsLargeCubit final : public TrainingPacksHolder<TrainingSectionsLargeState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the Tests tab's assembly")
    // The themes that pass the filter (see sectionCellsForView).
    Q_PROPERTY(QVariantList cells READ cells NOTIFY stateChanged)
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

    QVariantList cells() const;
    int completedSectionsCount() const;
    int totalSectionsCount() const;
    QString courseName() const;
    QString filter() const;

    // By the shown cell's position.
    Q_INVOKABLE void onSectionTap(int index);
    Q_INVOKABLE void onFilterChanged(const QString &filter);
    void onFilterChanged(TrainingFilter filter);

protected:
    QCoro::Task<> load() override;

private:
    FavoritesRepository &m_favorites;
    PacksProgressRepository &m_progress;
    CoursesRepository &m_courses;
    ValueSubject<TrainingFilter> m_filter{TrainingFilter::all};
};

} // namespace tavrimo
