#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <optional>

namespace tavrimo {

// The logical width of the application's main window, and when it changes.
class WindowMetrics : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // None while there is no main window.
    virtual std::optional<double> logicalWidth() const = 0;

signals:
    void changed();
};

// Follows the window the root view is shown in; until one is set, the first top-level window if any.
class MainWindowMetrics : public WindowMetrics {
    Q_OBJECT
public:
    explicit MainWindowMetrics(QObject *parent = nullptr);

    void setWindow(QWindow *window);
    std::optional<double> logicalWidth() const override;

private:
    QPointer<QWindow> m_window;
    QMetaObject::Connection m_widthConnection;
};

} // namespace tavrimo
