/*
 * Decides from the version number stored in the file whether to leave it, refuse it, create its
 * tables or upgrade it. Creation and upgrade run inside one exclusive transaction, so an error in
 * any step takes the file back to where it started.
 */
#include "data/db/schema/migration_strategy.h"

#include "data/db/schema/velmora_schema.h"
#include "data/db/sqlite/database_error.h"

#include <stdexcept>

namespace tavrimo {

namespace {

void inTransaction(SqliteConnection &connection, const std::function<void()> &work)
{
    connection.exec(QStringLiteral("BEGIN EXCLUSIVE;"));
    try {
        work();
        connection.exec(QStringLiteral("COMMIT;"));
    } catch (...) {
        // SQLite may already have rolled back on its own (a full disk does): the first error is the
        // one to report, never the rollback's "no transaction is active".
        try {
            connection.exec(QStringLiteral("ROLLBACK;"));
        } catch (const DatabaseError &) {
        }
        throw;
    }
}

} // namespace

void MigrationStrategy::run(SqlExecutor &executor, const MigrationClock &clock)
{
    SqliteConnection &connection = executor.connection();
    // SQLite reports 0 for a file that never had a version set, which is how a new file is
    // recognised below.
    const int stored = connection.userVersion();
    if (stored == kSchemaVersion)
        return;
    if (stored > kSchemaVersion)
        throw DatabaseError(QStringLiteral("Файл базы данных создан более новой версией приложения "
                                           "(версия схемы %1, поддерживается до %2). Обновите приложение.")
                                .arg(stored)
                                .arg(kSchemaVersion));
    inTransaction(connection, [&] {
        if (stored == 0) {
            for (const TableSpec *table : velmoraSchema())
                connection.exec(table->createSql());
        } else {
            Migrator migrator(executor);
            for (int current = stored; current < kSchemaVersion; ++current) {
                const auto step = migrationTo(current + 1, clock);
                // Stops on a negative stored version as well as on a target without a step. The
                // throw happens inside the transaction, so steps already run are undone.
                if (current < 1 || !step)
                    throw std::invalid_argument("Unknown migration from " + std::to_string(current));
                const StepSchema schema(current + 1);
                step->migrate(migrator, schema);
                // The version is part of the transaction and rolls back with the tables. With
                // kSchemaVersion at 7, a file at 5 runs the steps for 6 and 7 and ends at 7.
                connection.setUserVersion(current + 1);
            }
        }
        // Needed for a new file, which passes through no step; after an upgrade it repeats the
        // last value.
        connection.setUserVersion(kSchemaVersion);
    });
}

} // namespace tavrimo
