#pragma once

#include "channel_plugin.h"

// The folder of the image cache's index and files, and its removal.
class ImageCacheStorePlugin : public ChannelPlugin {
public:
    explicit ImageCacheStorePlugin(engine::PluginRegistrar &registrar);

protected:
    void handle(const engine::MethodCall &call, const engine::MethodResult &result) override;
};
