/*
 * Checks the teardown order of the view controller: an object parented to it must still be able to
 * use the frame gate in its own destructor, so the gate has to outlive the controller's children.
 */
#include "engine/engine_view_controller.h"

#include <QPointer>
#include <QQuickWindow>
#include <gtest/gtest.h>
#include <memory>

namespace {

// An object the application hangs on the controller, whose last step lets the first frame through.
class LastStep : public QObject {
public:
    LastStep(engine::EngineViewController &controller, bool &gateWasThere)
        : QObject(&controller),
          m_gate(&controller.frameGate()),
          m_gateWasThere(gateWasThere)
    {
    }
    ~LastStep() override
    {
        // A QPointer turns null once its object is destroyed, so this records whether the gate
        // outlived this child.
        m_gateWasThere = !m_gate.isNull();
        if (m_gate)
            m_gate->allowFirstFrame();
    }

private:
    QPointer<engine::FrameGate> m_gate;
    bool &m_gateWasThere;
};

TEST(EngineViewControllerTest, WhatHangsOnItStopsWhileItsGateIsStillThere)
{
    QQuickWindow window;
    auto controller = std::make_unique<engine::EngineViewController>(window);
    controller->frameGate().deferFirstFrame();
    bool gateWasThere = false;
    new LastStep(*controller, gateWasThere);
    controller.reset();
    EXPECT_TRUE(gateWasThere);
}

} // namespace
