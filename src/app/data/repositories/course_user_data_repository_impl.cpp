/*
 * Keeps the choice of the current course in the is_current column of courses_table. A watched
 * query yields the marked rows, and a mapping step turns them into one optional id. When more than
 * one row is marked, that step logs and reports it and starts a detached write that leaves just
 * one marked, while still answering with an id at once. Ordinary changes of the current course go
 * through the same write.
 */
#include "data/repositories/course_user_data_repository_impl.h"

#include "common/async/run_detached.h"
#include "common/logging/log_categories.h"
#include "data/db/schema/velmora_database.h"

#include <stdexcept>

namespace tavrimo {

CourseUserDataRepositoryImpl::CourseUserDataRepositoryImpl(VelmoraDatabase &database, ErrorReport reportError)
    : m_database(database),
      m_reportError(std::move(reportError))
{
}

Stream<std::optional<CourseId>> CourseUserDataRepositoryImpl::defaultCourseId()
{
    auto rows = m_database.watch([](SqlExecutor &e) {
        QVariantList courses;
        e.select(QStringLiteral("SELECT id, name, version FROM courses_table WHERE is_current = 1"), {},
                 [&](const SqliteStatement &row) {
                     courses.append(QVariantMap{{QStringLiteral("id"), row.text(0)},
                                                {QStringLiteral("name"), row.text(1)},
                                                {QStringLiteral("version"), qint64(row.integer(2))}});
                 });
        return courses;
    });
    return rows.map([this](const QVariantList &courses) -> std::optional<CourseId> {
        if (courses.isEmpty())
            return std::nullopt;
        // The answer does not wait for the repair: listeners get the first id now, and the repair
        // marks that same row, so the value they hold stays true.
        if (courses.size() > 1)
            repairSeveralCurrent(courses);
        return CourseId{courses.first().toMap().value(QStringLiteral("id")).toString()};
    });
}

void CourseUserDataRepositoryImpl::repairSeveralCurrent(const QVariantList &courses)
{
    qCWarning(lcContent).noquote() << "Multiple courses with isCurrent=true:" << courses << ", fixing...";
    m_reportError(std::logic_error("Multiple courses with isCurrent=true"),
                  {{QStringLiteral("duplicate_current_courses"),
                    QVariantMap{{QStringLiteral("count"), courses.size()}, {QStringLiteral("courses"), courses}}}});
    const CourseId first{courses.first().toMap().value(QStringLiteral("id")).toString()};
    runDetached(updateDefaultCourseId(first), "repair of the current course");
}

QCoro::Task<> CourseUserDataRepositoryImpl::updateDefaultCourseId(CourseId courseId)
{
    auto task = m_database.batch([courseId](SqlExecutor &e) {
        // Clear first, then mark, in one batch: the other order would wipe the new mark too. An id
        // without a row leaves no course marked, which the stream gives as nullopt.
        e.execute(QStringLiteral("UPDATE courses_table SET is_current = 0 WHERE is_current = 1"));
        e.execute(QStringLiteral("UPDATE courses_table SET is_current = 1 WHERE id = ?1"), {courseId.id});
    });
    co_await std::move(task);
}

} // namespace tavrimo
