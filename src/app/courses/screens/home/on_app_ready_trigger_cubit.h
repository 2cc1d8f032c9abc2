#pragma once

#include <QCoroTask>
#include <QObject>
#include <functional>

namespace tavrimo {

class CrashReporter;

// The actions that run each time the home page becomes ready, one after the other.
class OnAppReadyTriggerCubit : public QObject {
    Q_OBJECT
public:
    struct Actions {
        // The progress-sync offer.
        std::function<QCoro::Task<>()> offerProgressSync;
        // The one-time hint about changing the course.
        std::function<QCoro::Task<>()> showStartupHint;
        // From now on links are followed; a link that waited is opened.
        std::function<void()> enableDeepLinks;
    };

    OnAppReadyTriggerCubit(Actions actions, CrashReporter &crashReporter, QObject *parent = nullptr);

    // A failed step is reported and the next one runs, so held links are always let through in
    // the end. Stops when the cubit is closed or destroyed meanwhile.
    QCoro::Task<> trigger();
    void close() { m_closed = true; }

private:
    Actions m_actions;
    CrashReporter &m_crashReporter;
    bool m_closed = false;
};

} // namespace tavrimo
