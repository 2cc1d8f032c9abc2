#pragma once

#include "common/reactive/event_subject.h"
#include "domain/network_availability.h"
#include "domain/progress_sync/login_state.h"
#include "domain/progress_sync/progress_delta_applier.h"
#include "domain/progress_sync/progress_ownership.h"
#include "domain/progress_sync/progress_sync_channel.h"
#include "domain/progress_sync/user_progress_gateway.h"
#include "support/fake_sync_state.h"

#include <QList>
#include <functional>
#include <stdexcept>

namespace testing_support {

struct FakeLoginState final : tavrimo::LoginState {
    bool loggedIn = true;
    QString user = QStringLiteral("42");
    bool isLoggedIn() const override { return loggedIn; }
    // `user` keeps its value across a logout, but readers get an empty id while logged out.
    QString userId() const override { return loggedIn ? user : QString(); }
};

// The progress always belongs to whoever is logged in.
struct AnyOwner final : tavrimo::ProgressOwnership {
    QCoro::Task<bool> mayExchange(QString) override { co_return true; }
};

struct FakeNetwork final : tavrimo::NetworkAvailability {
    bool online = true;
    QCoro::Task<bool> hasInternet() override { co_return online; }
};

// Answers each exchange when the test says so (or at once with `autoReply`), and keeps the requests.
class FakeGateway final : public tavrimo::UserProgressGateway {
public:
    using Answer = std::function<tavrimo::ProgressSyncResult(const tavrimo::ProgressSyncRequest &)>;

    QCoro::Task<tavrimo::ProgressSyncResult> syncProgress(tavrimo::ProgressSyncRequest request) override;
    // The clean-up is tested against the fake server.
    QCoro::Task<std::optional<tavrimo::ProgressSyncResult>> cleanupProgress(tavrimo::ProgressIdsToRemove) override
    {
        // The `co_return` after the throw makes this a coroutine, so the exception travels in the
        // task and surfaces where it is awaited, not at the call.
        throw std::logic_error("no clean-up in these tests");
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<tavrimo::ProgressSyncResult>> clearProgress(tavrimo::RemoveCourseProgressParams) override
    {
        throw std::logic_error("no clearing in these tests");
        co_return std::nullopt;
    }

    void answer(tavrimo::ProgressSyncResult result);

    // Looked up on each call: when set, the exchange ends at once, or fails if the function
    // throws; when empty, it stays open until `answer`.
    std::optional<Answer> autoReply;
    QList<tavrimo::ProgressSyncRequest> requests;

private:
    // One stream for all open exchanges: nothing ties an answer to a particular request, so the
    // order of answers in a test matters.
    tavrimo::EventSubject<tavrimo::ProgressSyncResult> m_answers;
};

// One channel of a kind whose dirty rows the test sets; runs `onBuild` while building.
class FakeChannel final : public tavrimo::ProgressSyncChannel {
public:
    explicit FakeChannel(tavrimo::ProgressDeltaKind kind, tavrimo::ProgressDeltas dirty = {})
        : m_kind(kind),
          dirty(std::move(dirty))
    {
    }
    tavrimo::ProgressDeltaKind kind() const override { return m_kind; }
    QCoro::Task<tavrimo::ProgressDeltas> buildRequestPart() override;
    QCoro::Task<qint64> latestDirtyStampMs() override { co_return latestDirtyStamp; }
    QCoro::Task<> applyResponsePart(tavrimo::ProgressDeltas, qint64, qint64) override { co_return; }
    QCoro::Task<> clearLocal() override
    {
        ++clears;
        dirty.clear();
        co_return;
    }
    QCoro::Task<> clearSyncedUpTo(qint64) override { co_return; }
    QCoro::Task<> markAllDirty() override
    {
        // Counts the call but leaves `dirty` alone, so a test that needs rows to send must set
        // them itself.
        ++markedDirty;
        co_return;
    }

    tavrimo::ProgressDeltaKind m_kind;
    tavrimo::ProgressDeltas dirty;
    std::function<void()> onBuild;
    qint64 latestDirtyStamp = 0;
    int builds = 0;
    int clears = 0;
    int markedDirty = 0;
};

struct AppliedReply {
    tavrimo::ProgressDeltas deltas;
    qint64 syncAtMs = 0;
    bool clearFirst = false;
    qint64 serverNowMs = 0;
};

struct FakeApplier final : tavrimo::ProgressDeltaApplier {
    QCoro::Task<> run(tavrimo::ProgressDeltas deltas, qint64 syncAtMs, bool clearFirst, qint64 serverNowMs) override;
    QList<AppliedReply> applied;
    bool failing = false;
};

} // namespace testing_support
