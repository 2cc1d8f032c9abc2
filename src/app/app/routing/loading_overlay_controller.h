#pragma once

#include "common/async/stop_request.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <type_traits>

namespace tavrimo {

class Navigator;

// One full-screen loading overlay over the navigator, shown while at least one caller needs it.
class LoadingOverlayController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the app router")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    // Whether the work under the overlay can be stopped by the person ("Отмена", Escape).
    Q_PROPERTY(bool stoppable READ stoppable NOTIFY stoppableChanged)
public:
    explicit LoadingOverlayController(Navigator &navigator, QObject *parent = nullptr);

    bool shown() const { return m_shown; }
    bool stoppable() const { return !m_stoppable.isEmpty(); }
    int count() const { return m_count; }

    // Throws "Overlay is not ready" while no view hosts the navigator; the count is then unchanged.
    void show();
    void hide();

    // Shows the overlay around the task `action` makes, and hides it however the task ends.
    template <typename Action>
    auto wrap(Action action) -> std::invoke_result_t<Action &>
    {
        show();
        const HideOnExit hideOnExit{*this};
        auto task = action();
        co_return co_await std::move(task);
    }

    // As wrap, for work that `action(stop)` ends early once `stop` asks it to: while the work runs, the person can
    // stop it (see stop()).
    template <typename Action>
    auto wrapStoppable(Action action) -> std::invoke_result_t<Action &, const StopRequest *>
    {
        show();
        StoppableWork work(*this);
        auto task = action(&work.request);
        co_return co_await std::move(task);
    }

    // Asks the newest stoppable work to stop and takes its part of the overlay down at once: the window is the
    // person's again, however long the work takes to end, unless older work still holds the overlay.
    Q_INVOKABLE void stop();

signals:
    void shownChanged();
    void stoppableChanged();

private:
    // The overlay held for one stoppable work, as long as it runs or until it is stopped.
    struct StoppableWork {
        explicit StoppableWork(LoadingOverlayController &controller);
        StoppableWork(const StoppableWork &) = delete;
        StoppableWork &operator=(const StoppableWork &) = delete;
        ~StoppableWork();

        LoadingOverlayController &controller;
        StopRequest request;
        bool released = false;
    };

    struct HideOnExit {
        LoadingOverlayController &controller;
        ~HideOnExit() { controller.hide(); }
    };

    Navigator &m_navigator;
    bool m_shown = false;
    int m_count = 0;
    // The stoppable works that run, oldest first: the newest is the one a person sees and stops; when it ends,
    // the one before it can be stopped again.
    QList<StoppableWork *> m_stoppable;
};

} // namespace tavrimo
