#pragma once

#include "data/db/schema/atomic_operation.h"
#include "data/db/schema/velmora_database.h"
#include "data/progress_sync/apply_progress_delta_interactor.h"
#include "data/progress_sync/progress_sync_channels.h"
#include "data/progress_sync/progress_tables_probe.h"
#include "data/progress_sync/user_progress_gateway_impl.h"
#include "data/user/repositories/hive_sync_state_repository.h"
#include "domain/progress_sync/progress_clock.h"
#include "domain/progress_sync/progress_owner_guard.h"
#include "domain/progress_sync/sync_user_progress_interactor.h"
#include "support/await.h"
#include "support/fake_crash_reporter.h"
#include "support/in_memory_key_value_box.h"
#include "support/virtual_timer_source.h"

#include <QTemporaryDir>

namespace testing_support {

inline const QByteArray kDevicePassphrase = "test-passphrase-0123456789abcd";

struct DeviceLogin final : tavrimo::LoginState {
    QString user = QStringLiteral("42");
    bool isLoggedIn() const override { return !user.isEmpty(); }
    QString userId() const override { return user; }
};

struct AlwaysOnline final : tavrimo::NetworkAvailability {
    QCoro::Task<bool> hasInternet() override { co_return true; }
};

// One installation of the application: its own folder, database and sync state, syncing with
// the server through the given API client.
class SyncDevice {
public:
    explicit SyncDevice(tavrimo::ServerApi &api);

    tavrimo::VelmoraDatabase &db() { return m_db; }
    tavrimo::HiveSyncStateRepository &syncState() { return m_syncState; }
    tavrimo::SyncUserProgressInteractor &sync() { return m_sync; }
    tavrimo::ProgressReplaceQueue &queue() { return m_queue; }
    // The device's system clock; it moves only when a test sets it.
    tavrimo::VirtualTimerSource &wallClock() { return m_wall; }
    tavrimo::ProgressClock &progressClock() { return m_progressClock; }
    // Who is logged in on the device; nobody after logOut.
    void logIn(QString userId) { m_login.user = std::move(userId); }
    void logOut() { m_login.user.clear(); }
    const tavrimo::LoginState &login() const { return m_login; }
    // The answer to the question about another account's progress, and how often it was asked.
    std::optional<tavrimo::ForeignProgressChoice> foreignChoice;
    int foreignQuestions = 0;

    // A progress write as the repositories make it: dirty and stamped by the device's progress clock.
    template <typename Row>
    void write(Row row)
    {
        writeStamped(std::move(row), m_progressClock.stampChange());
    }
    // A dirty row with the given stamp, as an earlier run of the program left it.
    template <typename Row>
    void writeStamped(Row row, qint64 stampMs)
    {
        row.isDirty = true;
        row.updatedAtMs = stampMs;
        await(m_db.doInBackground([row](tavrimo::SqlExecutor &e) {
            e.insert(Row::table(), row.toColumns(), tavrimo::InsertMode::insertOrReplace);
        }));
    }

    template <typename Row>
    std::vector<Row> rows()
    {
        return await(m_db.doInBackground([](tavrimo::SqlExecutor &e) {
            return e.selectRows<Row>(QStringLiteral("SELECT * FROM ") + Row::table().name);
        }));
    }

private:
    QTemporaryDir m_dir;
    tavrimo::VelmoraDatabase m_db;
    tavrimo::InMemoryKeyValueBox m_box{QStringLiteral("sync_state")};
    tavrimo::HiveSyncStateRepository m_syncState{m_box};
    tavrimo::DriftAtomicOperation m_atomic{m_db};
    tavrimo::FakeCrashReporter m_crashReporter;
    tavrimo::ApplyProgressDeltaInteractor m_applier;
    tavrimo::UserProgressGatewayImpl m_gateway;
    tavrimo::DropProgressSyncCoordinator m_coordinator;
    tavrimo::ProgressReplaceQueue m_queue;
    tavrimo::VirtualTimerSource m_wall{QDateTime::currentDateTime()};
    tavrimo::ProgressClock m_progressClock{m_wall};
    DeviceLogin m_login;
    AlwaysOnline m_network;
    tavrimo::ProgressTablesProbe m_probe{m_db};
    tavrimo::ProgressOwnerGuard m_owner;
    tavrimo::SyncUserProgressInteractor m_sync;
};

} // namespace testing_support
