/*
 * Keeps registrars by key, and each registrar owns the plugins added to it, so they are destroyed
 * together with the registry.
 */
#include "engine/plugin_registry.h"

namespace engine {

PluginRegistrar::PluginRegistrar(QString key, BinaryMessenger &messenger)
    : m_key(std::move(key)),
      m_messenger(&messenger)
{
}

void PluginRegistrar::addPlugin(std::unique_ptr<Plugin> plugin)
{
    m_plugins.push_back(std::move(plugin));
}

PluginRegistry::PluginRegistry(BinaryMessenger &messenger) : m_messenger(messenger) {}

PluginRegistrar &PluginRegistry::registrarForPlugin(const QString &key)
{
    // A linear search in a vector, which also keeps the order that registeredKeys reports.
    for (const auto &registrar : m_registrars) {
        if (registrar->key() == key)
            return *registrar;
    }
    // Held by pointer, so references returned earlier stay valid when the vector grows.
    m_registrars.push_back(std::make_unique<PluginRegistrar>(key, m_messenger));
    return *m_registrars.back();
}

QStringList PluginRegistry::registeredKeys() const
{
    QStringList keys;
    for (const auto &registrar : m_registrars)
        keys.append(registrar->key());
    return keys;
}

} // namespace engine
