#pragma once

#include "data/db/query/sql_executor.h"
#include "data/db/schema/database_migration.h"

namespace tavrimo {

// Brings a freshly keyed file to today's schema: creates a new file's tables, or runs every
// step from the stored version up in one transaction. A file of a newer version is refused
// untouched, since relabelling it would let this build misread its data.
class MigrationStrategy {
public:
    static void run(SqlExecutor &executor, const MigrationClock &clock);
};

} // namespace tavrimo
