#pragma once

#include "domain/providers/local_progress_probe.h"

namespace tavrimo {

class VelmoraDatabase;

// Whether any of the eight synchronised progress tables holds a row, of any course and flags.
class ProgressTablesProbe final : public LocalProgressProbe {
public:
    explicit ProgressTablesProbe(VelmoraDatabase &database) : m_database(database) {}

    QCoro::Task<bool> hasAnyProgress() override;

private:
    VelmoraDatabase &m_database;
};

} // namespace tavrimo
