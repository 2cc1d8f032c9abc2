#pragma once

#include "data/db/schema/atomic_operation.h"
#include "domain/progress_sync/progress_delta_applier.h"
#include "domain/progress_sync/progress_sync_channel.h"

#include <array>
#include <stdexcept>

namespace tavrimo {

// A reply delta of a kind that no channel handles.
class UnknownSyncChannelException : public std::runtime_error {
public:
    UnknownSyncChannelException(const QString &kind, const QString &details);
};

// Applies a reply to the eight tables in one transaction. A reply holding a delta that no
// channel handles is refused whole before anything is written.
class ApplyProgressDeltaInteractor final : public ProgressDeltaApplier {
public:
    ApplyProgressDeltaInteractor(ProgressSyncChannels channels, AtomicOperation &atomic);

    QCoro::Task<> run(ProgressDeltas deltas, qint64 syncAtMs, bool clearFirst, qint64 serverNowMs) override;

private:
    void requireChannels(const ProgressDeltas &deltas) const;

    ProgressSyncChannels m_channels;
    AtomicOperation &m_atomic;
    std::array<bool, kProgressDeltaKinds> m_handled{};
};

} // namespace tavrimo
