/*
 * Stores the new state before emitting, so slots calling state() see it.
 */
#include "engine/lifecycle.h"

namespace engine {

void Lifecycle::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

} // namespace engine

#include "moc_lifecycle.cpp"
