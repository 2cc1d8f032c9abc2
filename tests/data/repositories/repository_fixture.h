#pragma once

#include "common/reactive/first_value.h"
#include "data/db/schema/velmora_database.h"
#include "domain/progress_sync/sync_trigger.h"
#include "support/await.h"

#include <QTemporaryDir>
#include <memory>

namespace testing_support {

// Counts notices instead of passing them on.
class CountingSyncTrigger final : public tavrimo::SyncTrigger {
public:
    tavrimo::Stream<std::monostate> events() const override
    {
        return tavrimo::Stream<std::monostate>([](auto) { return tavrimo::Subscription(); });
    }
    void notify() override { ++notices; }

    int notices = 0;
};

// A fresh encrypted database in its own folder.
class RepositoryDatabase {
public:
    RepositoryDatabase() : database(dir.filePath(QStringLiteral("velmora.db")), "test-passphrase-0123456789abcd") {}

    template <typename F>
    auto run(F work)
    {
        return await(database.doInBackground(std::move(work)));
    }

    std::int64_t count(const QString &sql, const tavrimo::SqlParams &params = {})
    {
        return run([sql, params](tavrimo::SqlExecutor &e) {
            std::int64_t value = 0;
            e.select(sql, params, [&](const tavrimo::SqliteStatement &row) { value = row.integer(0); });
            return value;
        });
    }

    QTemporaryDir dir;
    tavrimo::VelmoraDatabase database;
};

// The latest value a stream delivered, driving the event loop until one arrives.
template <typename T>
T latest(const tavrimo::Stream<T> &stream)
{
    auto task = tavrimo::firstValue(stream);
    return await(std::move(task));
}

} // namespace testing_support
