#pragma once

#include "common/state/state_holder.h"
#include "courses/screens/catalogue/sections_list_state.h"

#include <QCoroTask>
#include <QSet>
#include <QVariantList>
#include <QtQmlIntegration>
#include <functional>

namespace tavrimo {

class CoursesNavigation;
class CoursesRepository;

// The specialty catalogue: the installed courses, every section that still offers a course, and
// a search over course names. Read afresh at creation and on every retry.
class SectionsListCubit : public TAVRIMO_STATE_HOLDER(StateHolder<SectionsListState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the screen's assembly")
    // Each group: {kind, title, items: [{title, subtitle, accent}]}; accent is "green", "blue" or "yellow".
    Q_PROPERTY(QVariantList groups READ groups NOTIFY groupsChanged)
    Q_PROPERTY(bool searchOpen READ searchOpen NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
public:
    using LoadSections = std::function<QCoro::Task<QList<Section>>()>;

    // Starts loading at once.
    SectionsListCubit(LoadSections loadSections, CoursesRepository &courses, CoursesNavigation &navigation,
                      QObject *parent = nullptr);

    QVariantList groups() const;
    bool searchOpen() const;
    QString errorText() const;

    QCoro::Task<> reloadPage();
    // For views: a reload that nobody awaits.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void onSearchBarButtonTapped();
    Q_INVOKABLE void onSearchBarClosed();
    Q_INVOKABLE void onSearchingTextChanged(const QString &text);
    // A tap on a cell of the page, by the group's and the cell's position.
    Q_INVOKABLE void onItemTapped(int group, int item);

    void onSectionTapped(const Section &section);
    void onCourseTapped(const Course &course);
    void openDownloadedCourse(const Course &course);

signals:
    void groupsChanged();

private:
    // Opens an installed course; when its data cannot be read, the page says so.
    QCoro::Task<> openOrTellWhy(Course course);
    // The course's stored content is damaged: offers to download it again or to remove it.
    static QCoro::Task<> offerRepair(CoursesNavigation &navigation, Course course);
    void emitDefaultState(bool searchOpened);
    QList<Course> downloadedCoursesModels() const;
    QList<Section> filteredSections() const;

    LoadSections m_loadSections;
    CoursesRepository &m_courses;
    CoursesNavigation &m_navigation;
    QList<Section> m_sections;
    QSet<CourseId> m_downloadedIds;
};

} // namespace tavrimo
