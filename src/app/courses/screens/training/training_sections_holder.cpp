/*
 * Holds the parts of the themes holders that do not depend on the template's Ready type: turning
 * cards into QML rows, and reading the course name that showPacks() puts into the empty state.
 */
#include "courses/screens/training/training_sections_holder.h"

#include "domain/repositories/courses_repository.h"

namespace tavrimo {

QVariantList sectionCellsForView(const QList<SectionCardState> &cells)
{
    QVariantList list;
    for (qsizetype index = 0; index < cells.size(); ++index) {
        const SectionCardState &cell = cells[index];
        // The index is the position in the list passed in. When that list is already filtered, it
        // counts the shown cards only.
        list.append(QVariantMap{{QStringLiteral("index"), int(index)},
                                {QStringLiteral("name"), cell.pack->name()},
                                {QStringLiteral("subname"), cell.pack->subname()},
                                {QStringLiteral("totalQuestionsCount"), cell.totalQuestionsCount},
                                {QStringLiteral("favoriteQuestionsCount"), cell.favoriteQuestionsCount},
                                {QStringLiteral("isCompleted"), cell.isCompleted}});
    }
    return list;
}

// The id is taken by value so that it lives in the coroutine across the wait; the repository is
// held by reference and must outlive the task.
QCoro::Task<QString> storedCourseName(CoursesRepository &courses, CourseId courseId)
{
    auto reading = courses.getDownloadedCourseInfo(courseId);
    const std::optional<Course> course = co_await std::move(reading);
    QString name = course ? course->name() : QString();
    co_return name;
}

} // namespace tavrimo
