#pragma once

#include "engine/binary_messenger.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace engine {

// A native plugin: it sets up its channels when registered and lives as long as the registry.
class Plugin {
public:
    virtual ~Plugin() = default;
};

class PluginRegistrar {
public:
    PluginRegistrar(QString key, BinaryMessenger &messenger);

    const QString &key() const { return m_key; }
    BinaryMessenger &messenger() const { return *m_messenger; }
    void addPlugin(std::unique_ptr<Plugin> plugin);

private:
    QString m_key;
    BinaryMessenger *m_messenger;
    std::vector<std::unique_ptr<Plugin>> m_plugins;
};

class PluginRegistry {
public:
    explicit PluginRegistry(BinaryMessenger &messenger);

    // One registrar per key; asking again for a key returns the same registrar.
    PluginRegistrar &registrarForPlugin(const QString &key);
    // Keys in the order they were first asked for.
    QStringList registeredKeys() const;

private:
    BinaryMessenger &m_messenger;
    std::vector<std::unique_ptr<PluginRegistrar>> m_registrars;
};

} // namespace engine
