#pragma once

#include "common/state/state_holder.h"
#include "domain/entities/section.h"

#include <QCoroTask>
#include <QSet>
#include <QStringList>
#include <QtQmlIntegration>
#include <variant>

namespace tavrimo {

class CoursesNavigation;
class CoursesRepository;

struct CoursesListLoading {
    static constexpr const char *kind = "loading";
    bool operator==(const CoursesListLoading &) const = default;
};

struct CoursesListData {
    static constexpr const char *kind = "data";
    QString title;
    QList<Course> courses;
    bool isSearchOpened = false;
    bool operator==(const CoursesListData &) const = default;
};

struct CoursesListEmptySearch {
    static constexpr const char *kind = "emptySearch";
    bool operator==(const CoursesListEmptySearch &) const = default;
};

using CoursesListPageState = std::variant<CoursesListLoading, CoursesListData, CoursesListEmptySearch>;

// The courses of one catalogue section that are not installed here, with a search over their names.
class CoursesListCubit : public TAVRIMO_STATE_HOLDER(StateHolder<CoursesListPageState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the screen's assembly")
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(QStringList courseNames READ courseNames NOTIFY courseNamesChanged)
    Q_PROPERTY(bool searchOpen READ searchOpen NOTIFY stateChanged)
public:
    // Reads the installed courses at once; the set is not refreshed while the page is open.
    CoursesListCubit(Section section, CoursesRepository &courses, CoursesNavigation &navigation,
                     QObject *parent = nullptr);

    QString title() const;
    QStringList courseNames() const;
    bool searchOpen() const;

    QCoro::Task<> load();
    Q_INVOKABLE void onOpenSearchTapped();
    // Also the close action of the search.
    Q_INVOKABLE void emitDefaultDataState();
    Q_INVOKABLE void onSearchTextChanged(const QString &text);
    Q_INVOKABLE void onCourseTapped(int position);

signals:
    void courseNamesChanged();

private:
    Section m_section;
    CoursesRepository &m_courses;
    CoursesNavigation &m_navigation;
    QSet<CourseId> m_installed;
};

} // namespace tavrimo
