#pragma once

#include "engine/binary_messenger.h"
#include "engine/frame_gate.h"
#include "engine/lifecycle.h"
#include "engine/plugin_registry.h"
#include "engine/sliced_incubation_controller.h"

#include <QObject>
#include <QPointer>
#include <memory>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace engine {

// The UI engine inside one window: it owns the QML engine, the channels, the plugin registry,
// the first-frame gate and the lifecycle signal. From `showLaunchView` until the application has
// placed its root view and let the first frame through, the window shows a plain launch view.
class EngineViewController : public QObject {
    Q_OBJECT
public:
    explicit EngineViewController(QQuickWindow &window);
    ~EngineViewController() override;

    QQuickWindow &window() const { return *m_window; }
    // Made on first use: the application starts its slow work before the engine exists.
    QQmlEngine &qmlEngine();
    BinaryMessenger &messenger() { return m_messenger; }
    PluginRegistry &pluginRegistry() { return m_registry; }
    FrameGate &frameGate() { return m_frameGate; }
    Lifecycle &lifecycle() { return m_lifecycle; }

    // Covers the window until the root view is placed and the first frame is allowed. Called once the
    // application has started: making the QML engine and this view takes a while, and the
    // application's first steps (its key derivation) should not wait for them.
    void showLaunchView();

    // Places the application's root view in the window; the engine keeps it sized to the window.
    void setRootItem(QQuickItem *item);
    QQuickItem *rootItem() const { return m_rootItem; }
    bool isShowingLaunchView() const { return m_launchView != nullptr; }
    // A line the launch view shows while the application does long work before its first frame; one set before
    // the launch view is made shows as it appears.
    void setLaunchMessage(const QString &message);
    QString launchMessage() const;

signals:
    void launchViewRemoved();

private:
    void fitToWindow(QQuickItem *item) const;
    void updateLaunchView();

    QPointer<QQuickWindow> m_window;
    std::unique_ptr<QQmlEngine> m_qmlEngine;
    BinaryMessenger m_messenger;
    PluginRegistry m_registry{m_messenger};
    FrameGate m_frameGate;
    Lifecycle m_lifecycle;
    SlicedIncubationController m_incubation;
    QPointer<QQuickItem> m_rootItem;
    QPointer<QQuickItem> m_launchView;
    QString m_launchMessage;
};

} // namespace engine
