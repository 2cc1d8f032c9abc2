/*
 * Awaits the marking callback only while the flag callback answers false, so an init() after a
 * recorded import changes nothing.
 */
#include "app/services/legacy_data_import.h"

namespace tavrimo {

LegacyDataImport::LegacyDataImport(std::function<bool()> isImported, std::function<QCoro::Task<>()> markImported)
    : m_isImported(std::move(isImported)),
      m_markImported(std::move(markImported))
{
}

QCoro::Task<> LegacyDataImport::init()
{
    if (m_isImported())
        co_return;
    auto mark = m_markImported();
    co_await std::move(mark);
}

} // namespace tavrimo
