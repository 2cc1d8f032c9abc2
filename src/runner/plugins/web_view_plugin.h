#pragma once

#include "channel_plugin.h"

// The in-app web view: the web engine is set up by the host before the application object,
// and this channel tells the application whether it may show web pages.
class WebViewPlugin : public ChannelPlugin {
public:
    explicit WebViewPlugin(engine::PluginRegistrar &registrar);

protected:
    void handle(const engine::MethodCall &call, const engine::MethodResult &result) override;
};
