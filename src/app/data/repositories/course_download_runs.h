#pragma once

#include "common/reactive/value_subject.h"
#include "domain/entities/course_download_event.h"
#include "domain/entities/course_id.h"

#include <QCoroTask>
#include <QHash>
#include <QSet>
#include <functional>
#include <memory>

namespace tavrimo {

// One running download or update: its latest event for late listeners, and whether anyone still
// listens.
class CourseDownloadRun {
public:
    void report(CourseDownloadEvent event) { m_events.add(std::move(event)); }
    // False once every listener has left.
    bool isWanted() const { return m_listeners > 0; }

private:
    friend class CourseDownloadRuns;
    ValueSubject<CourseDownloadEvent> m_events;
    int m_listeners = 0;
};

// At most one download or update per course: a stream asked for while one runs joins it.
// A run starts when its stream is first listened to and reports finished or failed at its end.
class CourseDownloadRuns {
public:
    // The work reports its phases; its failure becomes the failed event.
    using Work = std::function<QCoro::Task<>(std::shared_ptr<CourseDownloadRun>)>;

    Stream<CourseDownloadEvent> stream(CourseId courseId, Work work);
    // The courses whose download or update runs.
    QSet<CourseId> running() const { return QSet<CourseId>(m_running.keyBegin(), m_running.keyEnd()); }

private:
    QCoro::Task<> run(CourseId courseId, std::shared_ptr<CourseDownloadRun> run, Work work);

    QHash<CourseId, std::shared_ptr<CourseDownloadRun>> m_running;
};

} // namespace tavrimo
