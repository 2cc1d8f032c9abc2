#pragma once

#include "courses/screens/training/training_packs_holder.h"

#include <QVariantList>

namespace tavrimo {

class CoursesRepository;
class FavoritesRepository;
class PacksProgressRepository;

// What both themes holders show QML: `cells` as [{index, name, subname, totalQuestionsCount,
// favoriteQuestionsCount, isCompleted}], the counts and the course name of the placeholder.
QVariantList sectionCellsForView(const QList<SectionCardState> &cells);

// The course's name for the placeholder of a course without themes; empty when it is not stored.
QCoro::Task<QString> storedCourseName(CoursesRepository &courses, CourseId courseId);

// The themes of the course, as a list or a grid; a course without themes shows its name instead.
template <typename Ready>
class TrainingSectionsHolder
    : public TrainingPacksHolder<std::variant<TrainingLoading, Ready, TrainingSectionsEmpty>, SectionPack, Ready> {
    using Base = TrainingPacksHolder<std::variant<TrainingLoading, Ready, TrainingSectionsEmpty>, SectionPack, Ready>;

public:
    QVariantList cells() const { return this->ready() ? sectionCellsForView(this->ready()->cells) : QVariantList(); }
    int completedSectionsCount() const { return this->ready() ? this->ready()->completedSectionsCount : 0; }
    int totalSectionsCount() const { return this->ready() ? this->ready()->totalSectionsCount : 0; }
    QString courseName() const
    {
        const auto *empty = std::get_if<TrainingSectionsEmpty>(&this->state());
        return empty ? empty->courseName : QString();
    }

protected:
    TrainingSectionsHolder(TrainingNavigation &navigation, QuestionsRepository &questions,
                           FavoritesRepository &favorites, PacksProgressRepository &progress,
                           CoursesRepository &courses, CourseId courseId, QObject *parent)
        : Base(questions, navigation, std::move(courseId), parent),
          m_favorites(favorites),
          m_progress(progress),
          m_courses(courses)
    {
    }

    QCoro::Task<QList<SectionPack>> readPacks() override { return this->m_questions.loadQuestionSections(); }

    QCoro::Task<> showPacks(LoadToken token, QList<SectionPack> packs) override
    {
        if (!packs.isEmpty()) {
            this->follow(token, this->readyStates(packs));
            co_return;
        }
        this->stopFollowing();
        auto naming = storedCourseName(m_courses, this->m_courseId);
        const QString name = co_await std::move(naming);
        if (token.isCurrent())
            this->emitState(TrainingSectionsEmpty{name});
    }

    FavoritesRepository &m_favorites;
    PacksProgressRepository &m_progress;

private:
    CoursesRepository &m_courses;
};

} // namespace tavrimo
