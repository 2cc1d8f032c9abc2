#include "generated_plugin_registrant.h"

#include "engine/plugin_registry.h"

void registerGeneratedPlugins(engine::PluginRegistry &registry)
{
    Q_UNUSED(registry);
}
