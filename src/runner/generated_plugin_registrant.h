#pragma once

namespace engine {
class PluginRegistry;
}

// Registers the native plugins, in their fixed order, each under its class name.
void registerGeneratedPlugins(engine::PluginRegistry &registry);
