/*
 * Applies one sync response to the local data as a single atomic operation. run first sorts the
 * deltas into one list per kind, then, inside the operation, walks the channels in order and
 * awaits each before starting the next. Sorting also checks that a channel exists for each delta,
 * so a response with an unhandled kind is reported and refused before the operation starts.
 */
#include "data/progress_sync/apply_progress_delta_interactor.h"

#include "crash_reporting/crash_reporter.h"

#include <QStringList>

namespace tavrimo {

UnknownSyncChannelException::UnknownSyncChannelException(const QString &kind, const QString &details)
    : std::runtime_error(QStringLiteral("UnknownSyncChannelException: %1 (%2)").arg(kind, details).toStdString())
{
}

ApplyProgressDeltaInteractor::ApplyProgressDeltaInteractor(ProgressSyncChannels channels, AtomicOperation &atomic,
                                                           CrashReporter &crashReporter)
    : m_channels(std::move(channels)),
      m_atomic(atomic),
      m_crashReporter(crashReporter)
{
    // One flag per kind spares sortByChannel a search through the channels for each delta.
    for (const auto &channel : m_channels)
        m_handled[channel->kind()] = true;
}

void ApplyProgressDeltaInteractor::refuseMissingChannel(ProgressDeltaKind kind) const
{
    const QString where = QStringLiteral("applying response part");
    QStringList registered;
    for (const auto &channel : m_channels)
        registered << deltaKindName(channel->kind());
    const UnknownSyncChannelException error(
        deltaKindName(kind),
        QStringLiteral("where=%1, registered=%2").arg(where, registered.join(QStringLiteral(", "))));
    const QVariantMap sync{{QStringLiteral("where"), where},
                           {QStringLiteral("deltaType"), deltaKindName(kind)},
                           {QStringLiteral("registered"), registered}};
    const QVariantMap tags{{QStringLiteral("sync"), QStringLiteral("missing_channel")}};
    m_crashReporter.captureException(error, {{QStringLiteral("sync"), sync}, {QStringLiteral("tags"), tags}});
    throw error;
}

ApplyProgressDeltaInteractor::DeltasByKind ApplyProgressDeltaInteractor::sortByChannel(ProgressDeltas deltas) const
{
    std::array<std::size_t, kProgressDeltaKinds> counts{};
    for (const ProgressDelta &delta : deltas) {
        const ProgressDeltaKind kind = deltaKind(delta);
        // This pass finishes before any delta is moved.
        if (!m_handled[kind])
            refuseMissingChannel(kind);
        ++counts[kind];
    }
    DeltasByKind byKind;
    // Kinds serve as array indexes. Deltas of kinds 0, 2, 0 give counts of 2, 0 and 1, so the
    // lists are sized before filling, and each keeps the order of arrival.
    for (std::size_t kind = 0; kind < kProgressDeltaKinds; ++kind)
        byKind[kind].reserve(counts[kind]);
    for (ProgressDelta &delta : deltas)
        byKind[deltaKind(delta)].push_back(std::move(delta));
    return byKind;
}

QCoro::Task<> ApplyProgressDeltaInteractor::run(ProgressDeltas deltas, qint64 syncAtMs, bool clearFirst,
                                                qint64 serverNowMs)
{
    DeltasByKind byKind = sortByChannel(std::move(deltas));
    // byKind is captured by reference; it lives in this coroutine's frame, which lasts until the
    // transaction awaited below has finished.
    std::function<QCoro::Task<>(DatabaseExecutor &)> action = [this, &byKind, syncAtMs, clearFirst,
                                                               serverNowMs](DatabaseExecutor &) -> QCoro::Task<> {
        for (const auto &channel : m_channels) {
            if (clearFirst) {
                auto clear = channel->clearSyncedUpTo(syncAtMs);
                co_await std::move(clear);
            }
            // A channel without deltas is still called, with an empty list, and cleared when
            // clearFirst is set. The list is moved out, so the action must run only once and no
            // two channels may share a kind.
            auto apply = channel->applyResponsePart(std::move(byKind[channel->kind()]), syncAtMs, serverNowMs);
            co_await std::move(apply);
        }
    };
    auto transaction = m_atomic.run(std::move(action));
    co_await std::move(transaction);
}

} // namespace tavrimo
