/*
 * Hands out the image cache folder, creating it when asked for, and deletes it on clear. Both
 * methods take the path from cacheFolder, so clear removes exactly the folder that was handed out.
 */
#include "image_cache_store_plugin.h"
#include "channels/channel_names.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images");
}

} // namespace

ImageCacheStorePlugin::ImageCacheStorePlugin(engine::PluginRegistrar &registrar)
    : ChannelPlugin(QString(channels::kImageCacheStore), registrar)
{
}

void ImageCacheStorePlugin::handle(const engine::MethodCall &call, const engine::MethodResult &result)
{
    if (call.method == QStringLiteral("getCacheFolder")) {
        const QString folder = cacheFolder();
        if (QDir().mkpath(folder))
            result.success(folder);
        else
            result.error(QStringLiteral("no-folder"), QStringLiteral("The cache folder is not available"));
    } else if (call.method == QStringLiteral("clear")) {
        // A folder that was never made counts as cleared. The folder itself goes too, so
        // getCacheFolder must be called again before new files are stored.
        QDir folder(cacheFolder());
        result.success(!folder.exists() || folder.removeRecursively());
    } else {
        result.notImplemented();
    }
}
