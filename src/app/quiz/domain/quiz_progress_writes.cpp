/*
 * Queues progress writes and runs them in passes, one pass at a time. The first caller runs the
 * pass, and callers that come meanwhile add their write to the queue and wait for the pass to end.
 * Failed writes return to the queue for the next pass, which starts only with another call to
 * write.
 */
#include "quiz/domain/quiz_progress_writes.h"

#include "common/async/abandoned_wait.h"
#include "common/logging/log_categories.h"
#include "common/reactive/first_value.h"
#include "crash_reporting/crash_reporter.h"
#include "data/db/sqlite/database_error.h"
#include "quiz/domain/quiz_router.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace tavrimo {

QuizProgressWrites::QuizProgressWrites(CrashReporter &reporter) : m_reporter(reporter) {}

QCoro::Task<> QuizProgressWrites::write(Write write, const char *what, QuizRouter &router)
{
    // Queued at the back, so older kept writes go first. The what pointer is stored as it is, so
    // its text must live as long as the write may be kept.
    m_kept.push_back({std::move(write), what});
    if (m_writing) {
        // The pass under way tries it after those before it; its end says when.
        auto passing = firstValue(m_passEnded.stream());
        co_await std::move(passing);
        co_return;
    }
    m_writing = true;
    auto writing = writeKept();
    const bool written = co_await std::move(writing);
    // Cleared before the end is announced, so that a caller resumed by it can start a new pass
    // instead of waiting for one that is over.
    m_writing = false;

    // Passes that end well, failed, failed, well, failed show the dialog after the second and the
    // fifth only.
    const bool startedFailing = !written && !m_failing;
    m_failing = !written;
    m_passEnded.add(written);
    if (!startedFailing)
        co_return;
    auto telling = router.showProgressNotSavedDialog(m_failureCause);
    co_await std::move(telling);
}

QCoro::Task<bool> QuizProgressWrites::writeKept()
{
    std::deque<Kept> failed;
    while (!m_kept.empty()) {
        // Taken out of the queue before the wait, as other callers may append to it meanwhile.
        // Being local, next also keeps the function object alive while its task runs.
        Kept next = std::move(m_kept.front());
        m_kept.pop_front();
        std::optional<std::runtime_error> failure;
        ProgressNotSavedCause cause = ProgressNotSavedCause::other;
        try {
            auto writing = next.write();
            co_await std::move(writing);
        } catch (const AbandonedWait &) {
            // Its source went away: every write not done stays kept, unreported.
            failed.push_back(std::move(next));
            // Keeps the order: with A failed, B abandoned and C untried, the queue becomes A, B,
            // C.
            std::move(m_kept.begin(), m_kept.end(), std::back_inserter(failed));
            m_kept = std::move(failed);
            throw;
        } catch (const DatabaseError &error) {
            failure.emplace(error.what());
            cause = error.isDiskFull()   ? ProgressNotSavedCause::diskFull
                : error.isWriteRefused() ? ProgressNotSavedCause::writeRefused
                                         : ProgressNotSavedCause::other;
        } catch (const std::exception &error) {
            failure.emplace(error.what());
        } catch (...) {
            failure.emplace("unknown error");
        }
        if (!failure)
            continue;
        // A write failing again while writes fail is the same trouble: logged and reported once.
        if (failed.empty())
            m_failureCause = cause;
        // m_failing still holds the result of the pass before, as write updates it only after this
        // one.
        if (!m_failing && failed.empty()) {
            qCWarning(lcQuiz).noquote() << "Quiz progress not written (" << next.what << "):" << failure->what();
            m_reporter.captureException(*failure,
                                        {{QStringLiteral("quiz_progress_write"), QString::fromLatin1(next.what)}});
        }
        failed.push_back(std::move(next));
    }
    // The queue is empty here and nothing is awaited since that check, so no newly added write is
    // overwritten.
    m_kept = std::move(failed);
    co_return m_kept.empty();
}

} // namespace tavrimo
