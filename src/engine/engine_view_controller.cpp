#include "engine/engine_view_controller.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace engine {
namespace {

Lifecycle::State toLifecycleState(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        return Lifecycle::State::resumed;
    case Qt::ApplicationInactive:
        return Lifecycle::State::inactive;
    case Qt::ApplicationHidden:
        return Lifecycle::State::hidden;
    case Qt::ApplicationSuspended:
        return Lifecycle::State::paused;
    }
    return Lifecycle::State::resumed;
}

} // namespace

EngineViewController::EngineViewController(QQuickWindow &window) : m_window(&window)
{
    connect(&m_frameGate, &FrameGate::firstFrameAllowed, this, &EngineViewController::updateLaunchView);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { m_lifecycle.setState(toLifecycleState(state)); });
}

EngineViewController::~EngineViewController()
{
    delete m_rootItem;
    delete m_launchView;
    // What the application hung on the controller stops while the gate, the messenger and the engine are
    // still here: its last answers (a first frame let through as a start is cut short) may reach them.
    while (!children().isEmpty())
        delete children().constFirst();
}

QQmlEngine &EngineViewController::qmlEngine()
{
    if (!m_qmlEngine) {
        m_qmlEngine = std::make_unique<QQmlEngine>();
        // Asynchronous loaders make their items in short slices between frames; without a controller
        // they would make them all at once.
        m_qmlEngine->setIncubationController(&m_incubation);
    }
    return *m_qmlEngine;
}

void EngineViewController::showLaunchView()
{
    // An application that already showed its view (an error found at once) keeps it.
    if (m_launchView || (m_rootItem && !m_frameGate.isDeferred()))
        return;
    QQmlComponent launch(&qmlEngine());
    launch.setData("import QtQuick\n"
                   "Rectangle {\n"
                   "    property alias message: line.text\n"
                   "    color: \"#F3F5F9\"; z: 1000000\n"
                   "    Text {\n"
                   "        id: line\n"
                   "        anchors.centerIn: parent; width: parent.width - 48\n"
                   "        horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap\n"
                   "        color: \"#5A6270\"; font.pixelSize: 16\n"
                   "    }\n"
                   "}",
                   QUrl());
    m_launchView = qobject_cast<QQuickItem *>(launch.create());
    if (!m_launchView)
        return;
    QQmlEngine::setObjectOwnership(m_launchView, QQmlEngine::CppOwnership);
    m_launchView->setProperty("message", m_launchMessage);
    fitToWindow(m_launchView);
}

void EngineViewController::setLaunchMessage(const QString &message)
{
    m_launchMessage = message;
    if (m_launchView)
        m_launchView->setProperty("message", message);
}

QString EngineViewController::launchMessage() const
{
    return m_launchView ? m_launchView->property("message").toString() : QString();
}

void EngineViewController::setRootItem(QQuickItem *item)
{
    if (m_rootItem == item)
        return;
    delete m_rootItem;
    m_rootItem = item;
    if (item)
        fitToWindow(item);
    updateLaunchView();
}

void EngineViewController::fitToWindow(QQuickItem *item) const
{
    QQuickItem *content = m_window->contentItem();
    item->setParentItem(content);
    item->setSize(content->size());
    connect(content, &QQuickItem::widthChanged, item, [item, content] { item->setWidth(content->width()); });
    connect(content, &QQuickItem::heightChanged, item, [item, content] { item->setHeight(content->height()); });
}

void EngineViewController::updateLaunchView()
{
    if (!m_launchView || !m_rootItem || m_frameGate.isDeferred())
        return;
    delete m_launchView;
    emit launchViewRemoved();
}

} // namespace engine

#include "moc_engine_view_controller.cpp"
