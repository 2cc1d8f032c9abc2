/*
 * Writes the migrated flag to the user settings once; a start that finds it set changes nothing.
 */
#include "app/legacy_data_import.h"

#include "data/kv/key_value_box.h"

namespace tavrimo {

LegacyDataImport::LegacyDataImport(KeyValueBox &userSettings, QString migratedFlagKey)
    : m_userSettings(userSettings), m_migratedFlagKey(std::move(migratedFlagKey))
{
}

QCoro::Task<> LegacyDataImport::init()
{
    // A missing flag reads as false, so the first start goes on to write it.
    if (m_userSettings.get(m_migratedFlagKey, false).toBool())
        co_return;
    const QString key = m_migratedFlagKey;
    const QVariant migrated = true;
    co_await m_userSettings.put(key, migrated);
}

} // namespace tavrimo
