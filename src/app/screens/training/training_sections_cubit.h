#pragma once

#include "screens/training/training_packs_holder.h"

#include <QVariantList>
#include <QtQmlIntegration>

namespace tavrimo {

class CoursesRepository;
class FavoritesRepository;
class PacksProgressRepository;

// What both themes holders show QML: `cells` as [{index, name, subname, totalQuestionsCount,
// favoriteQuestionsCount, isCompleted}], the counts and the course name of the placeholder.
QVariantList sectionCellsForView(const QList<SectionCardState> &cells);

// The course's name for the placeholder of a course without themes; empty when it is not stored.
QCoro::Task<QString> storedCourseName(CoursesRepository &courses, CourseId courseId);

// The themes of the course as a list of cards (small layouts).
class TrainingSectionsCubit final : public TrainingPacksHolder<TrainingSectionsState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the Tests tab's assembly")
    Q_PROPERTY(QVariantList cells READ cells NOTIFY stateChanged)
    Q_PROPERTY(int completedSectionsCount READ completedSectionsCount NOTIFY stateChanged)
    Q_PROPERTY(int totalSectionsCount READ totalSectionsCount NOTIFY stateChanged)
    Q_PROPERTY(QString courseName READ courseName NOTIFY stateChanged)
public:
    // Loads on the question cache's load events only, the earlier ones included.
    TrainingSectionsCubit(TrainingNavigation &navigation, QuestionsRepository &questions,
                          FavoritesRepository &favorites, PacksProgressRepository &progress,
                          CoursesRepository &courses, CourseId courseId, QObject *parent = nullptr);

    QVariantList cells() const;
    int completedSectionsCount() const;
    int totalSectionsCount() const;
    QString courseName() const;

    // By the cell's position.
    Q_INVOKABLE void onSectionTap(int index);

protected:
    QCoro::Task<> load() override;

private:
    FavoritesRepository &m_favorites;
    PacksProgressRepository &m_progress;
    CoursesRepository &m_courses;
};

} // namespace tavrimo
