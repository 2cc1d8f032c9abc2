/*
 * Gives the tab its titles, derived from the pages in the state, and passes search requests to the
 * navigation with the course's id.
 */
#include "courses/screens/training/training_cubit.h"

#include "courses/screens/training/training_navigation.h"

namespace tavrimo {

TrainingCubit::TrainingCubit(TrainingNavigation &navigation, CourseId courseId, QObject *parent)
    : StateHolder(TrainingData{}, parent),
      m_navigation(navigation),
      m_courseId(std::move(courseId))
{
}

QStringList TrainingCubit::tabTitles() const
{
    QStringList titles;
    // A title's index is also its page's index. A new page needs a case here: without one it adds
    // no title and the later titles move up by one.
    for (const TrainingPages page : state().training) {
        switch (page) {
        case TrainingPages::blocks:
            titles.append(QStringLiteral("Блоки"));
            break;
        case TrainingPages::sections:
            titles.append(QStringLiteral("Темы"));
            break;
        case TrainingPages::favorites:
            titles.append(QStringLiteral("Избранное"));
            break;
        }
    }
    return titles;
}

void TrainingCubit::openSearch()
{
    m_navigation.openSearch(m_courseId);
}

} // namespace tavrimo

#include "moc_training_cubit.cpp"
