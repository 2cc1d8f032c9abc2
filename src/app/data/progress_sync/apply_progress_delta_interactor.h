#pragma once

#include "data/db/schema/atomic_operation.h"
#include "domain/progress_sync/progress_delta_applier.h"
#include "domain/progress_sync/progress_sync_channel.h"

#include <array>
#include <stdexcept>

namespace tavrimo {

class CrashReporter;

// A reply delta of a kind that no channel handles.
class UnknownSyncChannelException : public std::runtime_error {
public:
    UnknownSyncChannelException(const QString &kind, const QString &details);
};

// Applies a reply to the eight tables in one transaction. A reply holding a delta that no
// channel handles is reported to the crash reporter and refused whole before anything is written.
class ApplyProgressDeltaInteractor final : public ProgressDeltaApplier {
public:
    ApplyProgressDeltaInteractor(ProgressSyncChannels channels, AtomicOperation &atomic, CrashReporter &crashReporter);

    QCoro::Task<> run(ProgressDeltas deltas, qint64 syncAtMs, bool clearFirst, qint64 serverNowMs) override;

private:
    using DeltasByKind = std::array<ProgressDeltas, kProgressDeltaKinds>;

    // Hands each channel only its own deltas; throws for a kind without a channel.
    DeltasByKind sortByChannel(ProgressDeltas deltas) const;
    [[noreturn]] void refuseMissingChannel(ProgressDeltaKind kind) const;

    ProgressSyncChannels m_channels;
    AtomicOperation &m_atomic;
    CrashReporter &m_crashReporter;
    std::array<bool, kProgressDeltaKinds> m_handled{};
};

} // namespace tavrimo
