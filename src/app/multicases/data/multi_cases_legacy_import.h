#pragma once

#include "data/db/schema/multi_case_rows.h"

#include <QCoroTask>
#include <functional>
#include <vector>

namespace tavrimo {

class ProgressClock;

class KeyValueBox;
class UserSettingsRepository;
class VelmoraDatabase;

// The case progress an earlier version kept in the box "tasks_user_info", as progress rows
// stamped `nowMs` and marked for the sync. An entry that cannot be read is left out and named
// in `skippedKeys`; the others are imported.
std::vector<MultiCaseUserProgressTableData> legacyCaseProgressRows(const KeyValueBox &box, std::int64_t nowMs,
                                                                   QStringList &skippedKeys);

// Imports the earlier case progress once. Nothing here stops start-up: a failure is logged and
// leaves the marker unset, so the next start tries again.
class MultiCasesLegacyImport {
public:
    using OpenBox = std::function<QCoro::Task<KeyValueBox *>()>;

    MultiCasesLegacyImport(VelmoraDatabase &database, OpenBox openLegacyBox, UserSettingsRepository &settings,
                           ProgressClock &clock);

    QCoro::Task<> init();

private:
    VelmoraDatabase &m_database;
    OpenBox m_openLegacyBox;
    UserSettingsRepository &m_settings;
    ProgressClock &m_clock;
};

} // namespace tavrimo
