#pragma once

#include "common/reactive/event_subject.h"
#include "domain/progress_sync/sync_trigger.h"

namespace tavrimo {

// The one progress-change trigger of the process. Listeners get each event on a later turn of the
// event loop, never during notify, and only if they listened when it was notified.
class StreamSyncTrigger final : public SyncTrigger {
public:
    Stream<std::monostate> events() const override;
    void notify() override;

private:
    EventSubject<std::monostate> m_events;
};

} // namespace tavrimo
