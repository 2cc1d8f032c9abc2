/*
 * Maps method names to Qt's standard locations and answers with the folder's path, creating the
 * folder first if needed. An unknown method is reported as not implemented, and a folder that
 * cannot be had as an error.
 */
#include "path_provider_plugin.h"
#include "channels/channel_names.h"

#include <QDir>
#include <QStandardPaths>

PathProviderPlugin::PathProviderPlugin(engine::PluginRegistrar &registrar)
    : ChannelPlugin(QString(channels::kPathProvider), registrar)
{
}

void PathProviderPlugin::handle(const engine::MethodCall &call, const engine::MethodResult &result)
{
    // The application's own data folder stands in for the documents folder, so nothing of the
    // application lands among the user's documents.
    static const QHash<QString, QStandardPaths::StandardLocation> locations{
        {QStringLiteral("getApplicationDocumentsDirectory"), QStandardPaths::AppDataLocation},
        {QStringLiteral("getApplicationSupportDirectory"), QStandardPaths::AppDataLocation},
        {QStringLiteral("getApplicationCacheDirectory"), QStandardPaths::CacheLocation},
        {QStringLiteral("getTemporaryDirectory"), QStandardPaths::TempLocation},
    };
    // The table doubles as the list of supported methods, so a new folder needs only a new entry
    // there.
    const auto location = locations.constFind(call.method);
    if (location == locations.cend()) {
        result.notImplemented();
        return;
    }
    const QString path = QStandardPaths::writableLocation(*location);
    // The path is empty when Qt cannot determine the location; mkpath also succeeds if the folder
    // already exists.
    if (path.isEmpty() || !QDir().mkpath(path)) {
        result.error(QStringLiteral("no-folder"), QStringLiteral("The folder is not available"));
        return;
    }
    result.success(path);
}
