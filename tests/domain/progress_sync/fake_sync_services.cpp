/*
 * Scripted bodies of the sync doubles: each one records its call first or fails on demand, so
 * tests can check what the interactors asked for.
 */
#include "fake_sync_services.h"

#include "common/reactive/first_value.h"

#include <stdexcept>

namespace testing_support {

using namespace tavrimo;

QCoro::Task<ProgressSyncResult> FakeGateway::syncProgress(ProgressSyncRequest request)
{
    // Kept before anything can throw or suspend, so a failed or still open exchange counts as a
    // request too.
    requests.append(request);
    if (autoReply) {
        ProgressSyncResult result = (*autoReply)(request);
        co_return result;
    }
    auto next = firstValue(m_answers.stream());
    ProgressSyncResult result = co_await std::move(next);
    co_return result;
}

void FakeGateway::answer(ProgressSyncResult result)
{
    m_answers.add(std::move(result));
}

QCoro::Task<ProgressDeltas> FakeChannel::buildRequestPart()
{
    ++builds;
    if (onBuild)
        onBuild();
    ProgressDeltas result = dirty;
    co_return result;
}

QCoro::Task<> FakeApplier::run(ProgressDeltas deltas, qint64 syncAtMs, bool clearFirst, qint64 serverNowMs)
{
    // Thrown before the append, so a failed apply leaves no entry in `applied`.
    if (failing)
        throw std::runtime_error("disk full");
    applied.append({std::move(deltas), syncAtMs, clearFirst, serverNowMs});
    co_return;
}

} // namespace testing_support
