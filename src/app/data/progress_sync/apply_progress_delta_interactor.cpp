#include "data/progress_sync/apply_progress_delta_interactor.h"

#include <QStringList>

namespace tavrimo {

UnknownSyncChannelException::UnknownSyncChannelException(const QString &kind, const QString &details)
    : std::runtime_error(QStringLiteral("UnknownSyncChannelException: %1 (%2)").arg(kind, details).toStdString())
{
}

ApplyProgressDeltaInteractor::ApplyProgressDeltaInteractor(ProgressSyncChannels channels, AtomicOperation &atomic)
    : m_channels(std::move(channels)),
      m_atomic(atomic)
{
    for (const auto &channel : m_channels)
        m_handled[channel->kind()] = true;
}

void ApplyProgressDeltaInteractor::requireChannels(const ProgressDeltas &deltas) const
{
    for (const ProgressDelta &delta : deltas) {
        if (m_handled[deltaKind(delta)])
            continue;
        QStringList registered;
        for (const auto &channel : m_channels)
            registered << deltaKindName(channel->kind());
        throw UnknownSyncChannelException(deltaKindName(deltaKind(delta)),
                                          QStringLiteral("where=applying response part, registered=")
                                              + registered.join(QStringLiteral(", ")));
    }
}

QCoro::Task<> ApplyProgressDeltaInteractor::run(ProgressDeltas deltas, qint64 syncAtMs, bool clearFirst,
                                                qint64 serverNowMs)
{
    requireChannels(deltas);
    std::function<QCoro::Task<>(DatabaseExecutor &)> action = [this, &deltas, syncAtMs, clearFirst,
                                                               serverNowMs](DatabaseExecutor &) -> QCoro::Task<> {
        for (const auto &channel : m_channels) {
            if (clearFirst) {
                auto clear = channel->clearLocal();
                co_await std::move(clear);
            }
            auto apply = channel->applyResponsePart(deltas, syncAtMs, serverNowMs);
            co_await std::move(apply);
        }
    };
    auto transaction = m_atomic.run(std::move(action));
    co_await std::move(transaction);
}

} // namespace tavrimo
