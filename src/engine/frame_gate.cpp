/*
 * Signals only when a deferral really ends, with the flag cleared before slots run.
 */
#include "engine/frame_gate.h"

namespace engine {

void FrameGate::deferFirstFrame()
{
    m_deferred = true;
}

void FrameGate::allowFirstFrame()
{
    if (!m_deferred)
        return;
    m_deferred = false;
    emit firstFrameAllowed();
}

} // namespace engine

#include "moc_frame_gate.cpp"
