/*
 * Builds the catalogue page from two reads, the sections on offer and then the installed courses,
 * and turns taps and search text into new states or navigation. reloadPage() fills m_sections and
 * m_downloadedIds, which the later steps filter again without another read. The default page and
 * the search results both end up as SectionsListData, which groups() flattens into maps for the
 * view. Both coroutines that outlive a tap or a retry take a load token first and ask it before
 * they touch the page again, because the page may be gone by then.
 */
#include "courses/screens/catalogue/sections_list_cubit.h"

#include "common/async/run_detached.h"
#include "common/logging/log_categories.h"
#include "courses/screens/catalogue/course_search.h"
#include "courses/screens/catalogue/courses_navigation.h"
#include "data/db/sqlite/database_error.h"
#include "data/web/web_service_errors.h"
#include "domain/repositories/courses_repository.h"

#include <QVariantMap>

namespace tavrimo {

namespace {

// Marks installed courses, whatever section they belong to.
const QString kGreen = QStringLiteral("green");

QString sectionAccent(bool isOddSection)
{
    return isOddSection ? QStringLiteral("blue") : QStringLiteral("yellow");
}

QVariantMap cell(const QString &title, const QString &subtitle, const QString &accent)
{
    return {
        {QStringLiteral("title"), title}, {QStringLiteral("subtitle"), subtitle}, {QStringLiteral("accent"), accent}};
}

// Titles and accents are decided here, so the view needs to know nothing about the variant's
// alternatives. The last branch uses std::get, which throws if the variant ever gains a fourth
// alternative that is not handled above it.
QVariantMap groupView(const ListSectionState &group)
{
    QVariantList items;
    QString title;
    if (const auto *downloaded = std::get_if<DownloadedCoursesGroup>(&group)) {
        title = QStringLiteral("Загруженные специальности");
        for (const Course &course : downloaded->courses)
            items.append(cell(course.name(), course.sectionName(), kGreen));
    } else if (const auto *courses = std::get_if<SectionCoursesGroup>(&group)) {
        title = courses->title;
        for (const Course &course : courses->courses)
            items.append(cell(course.name(), {}, sectionAccent(courses->isOddSection)));
    } else {
        title = QStringLiteral("Все разделы");
        const auto &sections = std::get<AllSectionsGroup>(group).sections;
        // The accent alternates by position among the sections shown: index 0 gives false and
        // yellow, index 1 gives true and blue.
        for (qsizetype i = 0; i < sections.size(); ++i)
            items.append(cell(sections[i].name(), sections[i].description(), sectionAccent(i % 2 == 1)));
    }
    // The kind comes from the constant of the held type, so each alternative of ListSectionState
    // must declare one.
    return {{QStringLiteral("kind"), std::visit([](const auto &g) { return QString::fromLatin1(g.kind); }, group)},
            {QStringLiteral("title"), title},
            {QStringLiteral("items"), items}};
}

} // namespace

SectionsListCubit::SectionsListCubit(LoadSections loadSections, CoursesRepository &courses,
                                     CoursesNavigation &navigation, QObject *parent)
    : StateHolder(SectionsListLoading{}, parent),
      m_loadSections(std::move(loadSections)),
      m_courses(courses),
      m_navigation(navigation)
{
    // The list has its own change signal, set up before retry() begins the first load.
    notifyListSeparately(&SectionsListCubit::groups, &SectionsListCubit::groupsChanged);
    retry();
}

QVariantList SectionsListCubit::groups() const
{
    // Stays empty while loading, after an error and when a search finds nothing.
    QVariantList groups;
    if (const auto *data = std::get_if<SectionsListData>(&state())) {
        for (const ListSectionState &group : data->listSections)
            groups.append(groupView(group));
    }
    return groups;
}

bool SectionsListCubit::searchOpen() const
{
    const auto *data = std::get_if<SectionsListData>(&state());
    // An empty result counts as an open search; otherwise onSearchingTextChanged() would ignore
    // the next keystroke and the user could not correct the text.
    return (data && data->searchOpened) || std::holds_alternative<SectionsListEmptySearch>(state());
}

void SectionsListCubit::retry()
{
    runDetached(reloadPage(), QStringLiteral("catalogue load"));
}

QCoro::Task<> SectionsListCubit::reloadPage()
{
    // Taken before the first suspension, so that the token stands for this load and not for one
    // started later.
    const LoadToken load = startLoad();
    emitState(SectionsListLoading{});
    // Copied: the page may close while the catalogue loads; then only the token may be asked.
    const LoadSections loadSections = m_loadSections;
    // Local references, for the same reason as the copy above: after a co_await the members may no
    // longer exist.
    CoursesRepository &repository = m_courses;
    CoursesNavigation &navigation = m_navigation;
    bool needsUpdate = false;
    // Stays as it is for any std::exception without a handler of its own below.
    QString errorText = QStringLiteral("Не удалось загрузить направления. Возможно нет доступа к интернету.");
    try {
        auto loadingSections = loadSections();
        QList<Section> sections = co_await std::move(loadingSections);
        // Asked after each co_await and before any member is written, so a stale load changes
        // nothing.
        if (!load.isCurrent())
            co_return;
        m_sections = std::move(sections);
        auto loadingDownloaded = repository.getDownloadedCourses();
        const QList<Course> downloaded = co_await std::move(loadingDownloaded);
        if (!load.isCurrent())
            co_return;
        // Replaced only once both reads have succeeded; a failure in the second leaves the old
        // ids, but the page then shows the error and not a list.
        m_downloadedIds.clear();
        for (const Course &course : downloaded)
            m_downloadedIds.insert(course.id());
        emitDefaultState(false);
        co_return;
    } catch (const ResourceNotFoundException &) {
        // Just noted here, so that the dialog is shown after the token check below and not for a
        // page that has closed.
        needsUpdate = true;
    } catch (const DatabaseError &error) {
        // The installed courses are read from this computer: no connection would help.
        errorText = QStringLiteral("Не удалось прочитать скачанные специальности. ") + QString::fromUtf8(error.what());
    } catch (const ContentServerException &) {
        errorText = QStringLiteral("Не удалось загрузить направления: сервер ответил ошибкой. Попробуйте позже.");
    } catch (const std::exception &) {
    }
    if (!load.isCurrent())
        co_return;
    // The catalogue is gone from the server: this version of the application is too old.
    if (needsUpdate)
        navigation.showNeedUpdateAppDialog();
    emitState(SectionsListError{errorText});
}

QString SectionsListCubit::errorText() const
{
    const auto *error = std::get_if<SectionsListError>(&state());
    return error ? error->text : QString();
}

void SectionsListCubit::onSearchBarButtonTapped()
{
    // Keeps the groups as they are and changes the flag alone. In the other states there is no
    // list to search, so the tap does nothing.
    if (const auto *data = std::get_if<SectionsListData>(&state()))
        emitState(SectionsListData{data->listSections, true});
}

void SectionsListCubit::onSearchBarClosed()
{
    // The search has replaced the groups, so the page is rebuilt from the loaded sections. While
    // loading or after an error the call is ignored, as it would otherwise cover that state with a
    // list.
    if (std::holds_alternative<SectionsListData>(state()) || std::holds_alternative<SectionsListEmptySearch>(state()))
        emitDefaultState(false);
}

void SectionsListCubit::onSearchingTextChanged(const QString &text)
{
    // Only an open search filters; there is nothing loaded to filter otherwise.
    if (!searchOpen())
        return;
    // Clearing the field brings the whole page back but leaves the search open.
    if (text.isEmpty()) {
        emitDefaultState(true);
        return;
    }
    QList<ListSectionState> groups;
    QList<Course> downloaded;
    // Installed courses are matched apart from the sections, because filteredSections() leaves
    // them out.
    for (const Course &course : downloadedCoursesModels()) {
        if (courseNameMatches(course, text))
            downloaded.append(course);
    }
    if (!downloaded.isEmpty())
        groups.append(DownloadedCoursesGroup{downloaded});
    int number = 0;
    for (const Section &section : filteredSections()) {
        // The set of installed ids is empty here since filteredSections() has already dropped
        // those courses; what remains is to match the text.
        QList<Course> kept = coursesToOffer(section.courses(), {}, text);
        if (kept.isEmpty())
            continue;
        // Counts the sections that kept a course, so accents alternate without gaps: if the first
        // and third sections match, they get numbers 0 and 1, hence blue and yellow.
        groups.append(SectionCoursesGroup{section.name(), kept, number % 2 == 0});
        ++number;
    }
    if (groups.isEmpty())
        emitState(SectionsListEmptySearch{});
    else
        emitState(SectionsListData{groups, true});
}

void SectionsListCubit::onItemTapped(int group, int item)
{
    const auto *data = std::get_if<SectionsListData>(&state());
    // Positions come from the view and may be out of range for the current state, so the group is
    // checked here and the upper bound of the item in each branch.
    if (!data || group < 0 || group >= data->listSections.size() || item < 0)
        return;
    // Copied, because the handlers below receive references into it and the tap may replace the
    // state or close the page.
    const ListSectionState tapped = data->listSections[group];
    if (const auto *downloaded = std::get_if<DownloadedCoursesGroup>(&tapped)) {
        if (item < downloaded->courses.size())
            openDownloadedCourse(downloaded->courses[item]);
    } else if (const auto *courses = std::get_if<SectionCoursesGroup>(&tapped)) {
        if (item < courses->courses.size())
            onCourseTapped(courses->courses[item]);
    } else if (const auto &sections = std::get<AllSectionsGroup>(tapped).sections; item < sections.size()) {
        onSectionTapped(sections[item]);
    }
}

void SectionsListCubit::onSectionTapped(const Section &section)
{
    // The accent follows the section's place in the whole catalogue, as the course list shows it.
    qsizetype position = -1;
    // Sections are matched by name, as the tapped one may be a copy with fewer courses. A section
    // at index 0 or 2 passes true, one at index 1 passes false, and so does a name that is not
    // found.
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        if (m_sections[i].name() == section.name()) {
            position = i;
            break;
        }
    }
    m_navigation.openSectionPage(section, position >= 0 && position % 2 == 0);
}

void SectionsListCubit::onCourseTapped(const Course &course)
{
    m_navigation.openCourseLoadingPage(course);
}

void SectionsListCubit::openDownloadedCourse(const Course &course)
{
    runDetached(openOrTellWhy(course), QStringLiteral("open course"));
}

// The course is taken by value: the coroutine keeps its own copy after the tapped group has gone
// out of scope in onItemTapped().
QCoro::Task<> SectionsListCubit::openOrTellWhy(Course course)
{
    // A token, as the page closes once the course opens.
    const LoadToken load = startLoad();
    // Held locally so that nothing after the co_await reads a member before the token has been
    // asked.
    CoursesNavigation &navigation = m_navigation;
    QString cause;
    bool damaged = false;
    try {
        auto opening = navigation.openCourse(course.id());
        co_await std::move(opening);
        co_return;
    } catch (const DamagedContentError &error) {
        qCWarning(lcContent) << "The stored course cannot be read:" << error.what();
        // A coroutine cannot co_await inside a catch handler, so the handler leaves a flag and the
        // repair is offered after the try block.
        damaged = true;
    } catch (const DatabaseError &error) {
        cause = QString::fromUtf8(error.what());
    } catch (const std::exception &error) {
        cause = QStringLiteral("Её данные на этом компьютере не удалось прочитать.");
    }
    if (damaged) {
        // The question is asked only while this page is still the current one. The damaged case
        // ends here and leaves the list on screen.
        if (load.isCurrent()) {
            auto repairing = offerRepair(navigation, course);
            co_await std::move(repairing);
        }
        co_return;
    }
    // Replaces the list with the error; retry() brings it back. Both values go into one arg()
    // call, so a percent sign with a digit in the course name is not taken for a placeholder.
    if (load.isCurrent())
        emitState(
            SectionsListError{QStringLiteral("Не удалось открыть специальность «%1». %2").arg(course.name(), cause)});
}

// Static, with the navigation and the course passed in, so it can go on after the page has closed.
QCoro::Task<> SectionsListCubit::offerRepair(CoursesNavigation &navigation, Course course)
{
    // Downloading it again writes the content anew; the progress, kept by question, stays.
    auto asking = navigation.askAboutDamagedCourse(course);
    const std::optional<DamagedCourseChoice> choice = co_await std::move(asking);
    // A dismissed question gives an empty optional, which equals neither choice, so nothing
    // happens.
    if (choice == DamagedCourseChoice::downloadAgain) {
        navigation.openCourseLoadingPage(course);
    } else if (choice == DamagedCourseChoice::remove) {
        auto removing = navigation.removeCourse(course.id());
        co_await std::move(removing);
    }
}

// Installed courses come first, then the sections with something left to offer. A group with no
// source is left out, so with nothing installed and nothing on offer the state is still
// SectionsListData, with an empty list.
void SectionsListCubit::emitDefaultState(bool searchOpened)
{
    QList<ListSectionState> groups;
    if (!m_downloadedIds.isEmpty())
        groups.append(DownloadedCoursesGroup{downloadedCoursesModels()});
    const QList<Section> offered = filteredSections();
    if (!offered.isEmpty())
        groups.append(AllSectionsGroup{offered});
    emitState(SectionsListData{groups, searchOpened});
}

// Walks the catalogue instead of the id set, which has no order and holds no names. The result
// follows catalogue order, and an installed course that the catalogue no longer lists does not
// appear.
QList<Course> SectionsListCubit::downloadedCoursesModels() const
{
    QList<Course> courses;
    for (const Section &section : m_sections) {
        for (const Course &course : section.courses()) {
            if (m_downloadedIds.contains(course.id()))
                courses.append(course);
        }
    }
    return courses;
}

QList<Section> SectionsListCubit::filteredSections() const
{
    QList<Section> sections;
    for (const Section &section : m_sections) {
        // No search text is passed, so only installed courses are dropped. A section with courses
        // A and B, where A is installed, is kept with B; with both installed it disappears.
        QList<Course> offered = coursesToOffer(section.courses(), m_downloadedIds);
        // The narrowed list goes into a new section; m_sections keeps the full one for later
        // filtering.
        if (!offered.isEmpty())
            sections.append(section.withCourses(std::move(offered)));
    }
    return sections;
}

} // namespace tavrimo

#include "moc_sections_list_cubit.cpp"
