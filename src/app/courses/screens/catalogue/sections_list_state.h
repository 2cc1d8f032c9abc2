#pragma once

#include "domain/entities/course.h"
#include "domain/entities/section.h"

#include <QList>
#include <QString>
#include <variant>

namespace tavrimo {

// The groups of the catalogue page, top to bottom.
struct DownloadedCoursesGroup {
    static constexpr const char *kind = "downloadedCourses";
    QList<Course> courses;
    bool operator==(const DownloadedCoursesGroup &) const = default;
};

// The courses of one section that match the search.
struct SectionCoursesGroup {
    static constexpr const char *kind = "courses";
    QString title;
    QList<Course> courses;
    bool isOddSection = false;
    bool operator==(const SectionCoursesGroup &) const = default;
};

// Every section that still offers a course not installed here.
struct AllSectionsGroup {
    static constexpr const char *kind = "sections";
    QList<Section> sections;
    bool operator==(const AllSectionsGroup &) const = default;
};

using ListSectionState = std::variant<DownloadedCoursesGroup, SectionCoursesGroup, AllSectionsGroup>;

struct SectionsListLoading {
    static constexpr const char *kind = "loading";
    bool operator==(const SectionsListLoading &) const = default;
};

struct SectionsListData {
    static constexpr const char *kind = "data";
    QList<ListSectionState> listSections;
    bool searchOpened = false;
    bool operator==(const SectionsListData &) const = default;
};

struct SectionsListEmptySearch {
    static constexpr const char *kind = "emptySearch";
    bool operator==(const SectionsListEmptySearch &) const = default;
};

struct SectionsListError {
    static constexpr const char *kind = "error";
    // What went wrong, for the user: the connection, the server or the data on this computer.
    QString text;
    bool operator==(const SectionsListError &) const = default;
};

using SectionsListState =
    std::variant<SectionsListLoading, SectionsListData, SectionsListEmptySearch, SectionsListError>;

} // namespace tavrimo
