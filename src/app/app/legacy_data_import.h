#pragma once

#include <QCoroTask>

namespace tavrimo {

class KeyValueBox;

// The one-time import of user data kept by the previous storage. On the desktop the previous
// store holds nothing, so the import only records, under its settings flag, that it has run.
class LegacyDataImport {
public:
    LegacyDataImport(KeyValueBox &userSettings, QString migratedFlagKey);

    QCoro::Task<> init();

private:
    KeyValueBox &m_userSettings;
    QString m_migratedFlagKey;
};

} // namespace tavrimo
