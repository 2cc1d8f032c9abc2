#pragma once

#include "channel_plugin.h"

#include <QSettings>

// The preferences store (QSettings in the user's native format).
class SharedPreferencesPlugin : public ChannelPlugin {
public:
    explicit SharedPreferencesPlugin(engine::PluginRegistrar &registrar);

protected:
    void handle(const engine::MethodCall &call, const engine::MethodResult &result) override;

private:
    QSettings m_settings;
};
