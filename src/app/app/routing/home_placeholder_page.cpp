/*
 * Looks up the downloaded course for "/home", publishes its name to the view and then runs the
 * on-ready actions. The lookup starts detached in the constructor, so the page can exist before
 * its name is known. If the holder is gone or no course is found, neither the name nor the actions
 * follow.
 */
#include "app/routing/home_placeholder_page.h"

#include "app/routing/page_factory_registry.h"
#include "common/async/run_detached.h"
#include "domain/entities/course_id.h"
#include "domain/repositories/courses_repository.h"

#include <QPointer>

namespace tavrimo {

namespace {

QCoro::Task<> loadName(QPointer<HomePlaceholder> holder, CoursesRepository &courses, CourseId courseId,
                       std::function<void(QString)> apply, std::function<QCoro::Task<>()> onReady)
{
    auto loading = courses.getDownloadedCourseInfo(courseId);
    const std::optional<Course> course = co_await std::move(loading);
    // The holder can be destroyed with its route during the wait, and `apply` writes through a
    // plain pointer to it, so this check must come first.
    if (!holder || !course)
        co_return;
    apply(course->name());
    auto ready = onReady();
    co_await std::move(ready);
}

} // namespace

HomePlaceholder::HomePlaceholder(CoursesRepository &courses, const CourseId &courseId,
                                 std::function<QCoro::Task<>()> onReady, QObject *parent)
    : QObject(parent)
{
    runDetached(loadName(
                    this, courses, courseId,
                    [this](QString name) {
                        m_courseName = std::move(name);
                        emit courseNameChanged();
                    },
                    std::move(onReady)),
                QStringLiteral("Naming the current course"));
}

void registerHomePlaceholderPage(PageFactoryRegistry &pages, CoursesRepository &courses,
                                 std::function<QCoro::Task<>()> onReady)
{
    pages.registerPage(QStringLiteral("/home"), [&courses, onReady](const QVariant &arguments, Route &route) {
        // An argument of another type gives a default-constructed CourseId here, not an error.
        auto *holder = new HomePlaceholder(courses, arguments.value<CourseId>(), onReady, &route);
        return Page{QUrl(QStringLiteral("qrc:/Tavrimo/app/routing/HomePlaceholderPage.qml")),
                    {{QStringLiteral("holder"), QVariant::fromValue<QObject *>(holder)}}};
    });
}

} // namespace tavrimo
