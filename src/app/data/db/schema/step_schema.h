#pragma once

#include "data/db/query/table_spec.h"

#include <vector>

namespace tavrimo {

// The complete table list of one schema version (2 to 7): a migration step creates and
// rebuilds tables in the shape of its own target version, never in today's shape.
class StepSchema {
public:
    explicit StepSchema(int version);

    int version() const { return m_version; }
    const std::vector<TableSpec> &entities() const { return m_tables; }
    // Fails with DatabaseError for a table this version does not have.
    const TableSpec &table(const QString &name) const;

private:
    int m_version;
    std::vector<TableSpec> m_tables;
};

} // namespace tavrimo
