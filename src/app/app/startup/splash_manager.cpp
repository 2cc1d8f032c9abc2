/*
 * Holds back the first frame through a gate that is remembered, not owned.
 */
#include "app/startup/splash_manager.h"

#include "engine/frame_gate.h"

namespace tavrimo {

engine::FrameGate *SplashManager::s_gate = nullptr;

void SplashManager::deferSplash(engine::FrameGate &gate)
{
    s_gate = &gate;
    gate.deferFirstFrame();
}

void SplashManager::removeSplash()
{
    if (!s_gate)
        return;
    engine::FrameGate *gate = s_gate;
    // Cleared before the release, so a nested call finds no gate.
    s_gate = nullptr;
    gate->allowFirstFrame();
}

} // namespace tavrimo
