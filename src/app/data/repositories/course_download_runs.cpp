/*
 * Shares one running download per course among all who subscribe to it. The first subscription
 * starts the work detached, and later ones join the same run until it ends. A failure reaches the
 * listeners as a closing event.
 */
#include "data/repositories/course_download_runs.h"

#include "common/async/abandoned_wait.h"
#include "common/async/run_detached.h"
#include "common/logging/log_categories.h"

namespace tavrimo {

Stream<CourseDownloadEvent> CourseDownloadRuns::stream(CourseId courseId, Work work)
{
    return Stream<CourseDownloadEvent>([this, courseId, work](Stream<CourseDownloadEvent>::Listener listener) {
        std::shared_ptr<CourseDownloadRun> current = m_running.value(courseId);
        const bool starting = !current;
        if (starting) {
            current = std::make_shared<CourseDownloadRun>();
            m_running.insert(courseId, current);
        }
        ++current->m_listeners;
        // Subscribing comes before the start, so events reported at once are not missed.
        auto subscription = std::make_shared<Subscription>(current->m_events.stream().subscribe(std::move(listener)));
        if (starting)
            runDetached(run(courseId, current, work), QStringLiteral("course download"));
        // Cancelling removes the listener but does not stop the run. The captured pointer keeps
        // the run's object valid even after the download has ended.
        return Subscription([current, subscription] {
            subscription->cancel();
            --current->m_listeners;
        });
    });
}

QCoro::Task<> CourseDownloadRuns::run(CourseId courseId, std::shared_ptr<CourseDownloadRun> current, Work work)
{
    CourseDownloadEvent end = CourseDownloadFinished{};
    try {
        auto working = work(current);
        co_await std::move(working);
    } catch (const AbandonedWait &) {
        // Its source went away, perhaps after this object (the application closing): nothing to report.
        throw;
    } catch (const std::exception &error) {
        qCWarning(lcContent).noquote() << "The download of course" << courseId.id << "failed:" << error.what();
        end = CourseDownloadFailed{std::current_exception()};
    } catch (...) {
        qCWarning(lcContent).noquote() << "The download of course" << courseId.id << "failed";
        end = CourseDownloadFailed{std::current_exception()};
    }
    // The entry goes before the closing event is reported, so a listener that subscribes again in
    // response starts a new run.
    if (m_running.value(courseId) == current)
        m_running.remove(courseId);
    current->report(end);
}

} // namespace tavrimo
