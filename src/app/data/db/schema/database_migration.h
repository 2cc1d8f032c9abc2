#pragma once

#include "data/db/query/migrator.h"
#include "data/db/schema/step_schema.h"

#include <functional>
#include <memory>

namespace tavrimo {

// One step of the schema history: brings a file from version target-1 to target.
class DatabaseMigration {
public:
    virtual ~DatabaseMigration() = default;
    virtual int targetVersion() const = 0;
    virtual void migrate(Migrator &migrator, const StepSchema &schema) = 0;
};

// The current time in milliseconds, taken once per step.
using MigrationClock = std::function<std::int64_t()>;

// The step whose target is the given version (2 to 7), or null.
std::unique_ptr<DatabaseMigration> migrationTo(int targetVersion, const MigrationClock &clock);

} // namespace tavrimo
