/*
 * Serves the box from a map and updates the map before emitting changed(), so a slot that reads
 * the box sees the new state.
 */
#include "support/in_memory_key_value_box.h"

namespace tavrimo {

InMemoryKeyValueBox::InMemoryKeyValueBox(QString name, QObject *parent) : KeyValueBox(parent), m_name(std::move(name))
{
}

QVariant InMemoryKeyValueBox::get(const QString &key, const QVariant &defaultValue) const
{
    return m_values.value(key, defaultValue);
}

bool InMemoryKeyValueBox::containsKey(const QString &key) const
{
    return m_values.contains(key);
}

QStringList InMemoryKeyValueBox::keys() const
{
    return m_values.keys();
}

QCoro::Task<> InMemoryKeyValueBox::put(QString key, QVariant value)
{
    m_values.insert(key, value);
    // Emitted even when the stored value was the same.
    emit changed(key, value);
    co_return;
}

QCoro::Task<> InMemoryKeyValueBox::remove(QString key)
{
    // An absent key emits nothing; a removed one is reported with an invalid QVariant.
    if (m_values.remove(key) > 0)
        emit changed(key, QVariant());
    co_return;
}

QCoro::Task<> InMemoryKeyValueBox::clear()
{
    // The keys are noted first, since the map is already empty when the signals go out.
    const QStringList removed = m_values.keys();
    m_values.clear();
    for (const QString &key : removed)
        emit changed(key, QVariant());
    co_return;
}

} // namespace tavrimo

#include "moc_in_memory_key_value_box.cpp"
