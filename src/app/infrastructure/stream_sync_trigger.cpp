/*
 * Forwards each notify to the listeners of events through one subject.
 */
#include "infrastructure/stream_sync_trigger.h"

namespace tavrimo {

Stream<std::monostate> StreamSyncTrigger::events() const
{
    return m_events.stream();
}

void StreamSyncTrigger::notify()
{
    m_events.post({});
}

} // namespace tavrimo
