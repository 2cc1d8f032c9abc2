#pragma once

#include "common/reactive/event_subject.h"
#include "quiz/domain/quiz_dialog_values.h"

#include <QCoroTask>
#include <deque>
#include <functional>

namespace tavrimo {

class CrashReporter;
class QuizRouter;

// The writes of the user's progress made on the way through a quiz. A write that fails is kept and
// tried again, with the others kept, before the next one: what a full disk refused is written once
// there is room again. The user is told once each time writes start to fail; the quiz goes on.
class QuizProgressWrites {
public:
    using Write = std::function<QCoro::Task<>()>;

    explicit QuizProgressWrites(CrashReporter &reporter);

    // Completes when the kept writes and this one are written or kept, and the user, if writes have
    // just started to fail, has closed the message the router shows.
    QCoro::Task<> write(Write write, const char *what, QuizRouter &router);
    // How many writes wait for another try.
    qsizetype keptCount() const { return qsizetype(m_kept.size()); }

private:
    struct Kept {
        Write write;
        const char *what;
    };

    // Tries each kept write once, in order; keeps those that fail. False when any failed, with the
    // cause of the first failure in m_failureCause.
    QCoro::Task<bool> writeKept();

    CrashReporter &m_reporter;
    std::deque<Kept> m_kept;
    // Each pass's end, for the writes that joined it.
    EventSubject<bool> m_passEnded;
    bool m_writing = false;
    bool m_failing = false;
    ProgressNotSavedCause m_failureCause = ProgressNotSavedCause::other;
};

} // namespace tavrimo
