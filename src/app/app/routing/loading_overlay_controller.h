#pragma once

#include <QCoroTask>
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
public:
    explicit LoadingOverlayController(Navigator &navigator, QObject *parent = nullptr);

    bool shown() const { return m_shown; }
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

signals:
    void shownChanged();

private:
    struct HideOnExit {
        LoadingOverlayController &controller;
        ~HideOnExit() { controller.hide(); }
    };

    Navigator &m_navigator;
    bool m_shown = false;
    int m_count = 0;
};

} // namespace tavrimo
