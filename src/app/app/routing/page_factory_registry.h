#pragma once

#include "components/navigation/route.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>

namespace tavrimo {

class Course;
class Section;

// The page builders features provide: one per route name of the route table, and the two pages
// the app router opens without a name. A page that is not registered does not exist yet.
// A state holder as a page's initial property.
inline QVariant holderProperty(QObject *holder)
{
    return QVariant::fromValue(holder);
}

class PageFactoryRegistry {
public:
    // Builds the page of a named route from the route's arguments (read when the page is built).
    using NamedPageFactory = std::function<Page(const QVariant &arguments, Route &route)>;
    using CourseLoadingPageFactory = std::function<Page(const Course &course, Route &route)>;
    using SectionPageFactory = std::function<Page(const Section &section, bool isOddSection, Route &route)>;

    void registerPage(const QString &name, NamedPageFactory factory);
    const NamedPageFactory *find(const QString &name) const;

    void setCourseLoadingPage(CourseLoadingPageFactory factory) { m_courseLoadingPage = std::move(factory); }
    const CourseLoadingPageFactory &courseLoadingPage() const { return m_courseLoadingPage; }
    void setSectionPage(SectionPageFactory factory) { m_sectionPage = std::move(factory); }
    const SectionPageFactory &sectionPage() const { return m_sectionPage; }

private:
    QHash<QString, NamedPageFactory> m_named;
    CourseLoadingPageFactory m_courseLoadingPage;
    SectionPageFactory m_sectionPage;
};

} // namespace tavrimo
