/*
 * Shows the courses of one section that are not installed yet and lets the user search and pick
 * one. The constructor starts a load of the installed courses, and the page stays in its loading
 * state until that answers. From then on each list is computed afresh from the section and the
 * installed ids, so a search never narrows an earlier result.
 */
#include "courses/screens/catalogue/courses_list_cubit.h"

#include "common/async/run_detached.h"
#include "courses/screens/catalogue/course_search.h"
#include "courses/screens/catalogue/courses_navigation.h"
#include "domain/repositories/courses_repository.h"

namespace tavrimo {

CoursesListCubit::CoursesListCubit(Section section, CoursesRepository &courses, CoursesNavigation &navigation,
                                   QObject *parent)
    : StateHolder(CoursesListLoading{}, parent),
      m_section(std::move(section)),
      m_courses(courses),
      m_navigation(navigation)
{
    // Set up before the load, which starts running at once and may already emit a state.
    notifyListSeparately(&CoursesListCubit::courseNames, &CoursesListCubit::courseNamesChanged);
    runDetached(load(), QStringLiteral("section courses load"));
}

QString CoursesListCubit::title() const
{
    const auto *data = std::get_if<CoursesListData>(&state());
    return data ? data->title : QString();
}

QStringList CoursesListCubit::courseNames() const
{
    QStringList names;
    if (const auto *data = std::get_if<CoursesListData>(&state())) {
        for (const Course &course : data->courses)
            names.append(course.name());
    }
    return names;
}

bool CoursesListCubit::searchOpen() const
{
    // The empty search state has no flag of its own but counts as open, otherwise the search field
    // would close when nothing matches.
    const auto *data = std::get_if<CoursesListData>(&state());
    return (data && data->isSearchOpened) || std::holds_alternative<CoursesListEmptySearch>(state());
}

QCoro::Task<> CoursesListCubit::load()
{
    const LoadToken load = startLoad();
    CoursesRepository &repository = m_courses;
    // A failed read leaves the page loading: there is nothing it could offer safely.
    auto reading = repository.getDownloadedCourses();
    const QList<Course> installed = co_await std::move(reading);
    // A load that is no longer current stops before it touches m_installed or the state.
    if (!load.isCurrent())
        co_return;
    for (const Course &course : installed)
        m_installed.insert(course.id());
    emitDefaultDataState();
}

void CoursesListCubit::onOpenSearchTapped()
{
    // Opening the search keeps the title and the list; only the flag changes. In the other states
    // the tap does nothing.
    if (const auto *data = std::get_if<CoursesListData>(&state()))
        emitState(CoursesListData{data->title, data->courses, true});
}

void CoursesListCubit::emitDefaultDataState()
{
    // Without a query every course that is not installed is kept. Even an empty list is emitted as
    // data here, not as an empty search.
    emitState(CoursesListData{m_section.name(), coursesToOffer(m_section.courses(), m_installed), false});
}

void CoursesListCubit::onSearchTextChanged(const QString &text)
{
    // Before the load ends m_installed is empty, so filtering now would offer installed courses
    // too.
    if (std::holds_alternative<CoursesListLoading>(state()))
        return;
    QList<Course> kept = coursesToOffer(m_section.courses(), m_installed, text);
    if (kept.isEmpty())
        emitState(CoursesListEmptySearch{});
    else
        emitState(CoursesListData{m_section.name(), std::move(kept), true});
}

void CoursesListCubit::onCourseTapped(int position)
{
    // The position counts in the list on display, not in the section. With A, B and C in the
    // section and B installed, position 1 is C. Positions outside the list are ignored.
    const auto *data = std::get_if<CoursesListData>(&state());
    if (data && position >= 0 && position < data->courses.size())
        m_navigation.openCourseLoadingPage(data->courses[position]);
}

} // namespace tavrimo

#include "moc_courses_list_cubit.cpp"
