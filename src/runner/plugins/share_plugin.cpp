/*
 * Answers shareFile by checking that the path names an existing file and then having the desktop
 * open the folder that holds it.
 */
#include "share_plugin.h"
#include "channels/channel_names.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

SharePlugin::SharePlugin(engine::PluginRegistrar &registrar) : ChannelPlugin(QString(channels::kShare), registrar) {}

void SharePlugin::handle(const engine::MethodCall &call, const engine::MethodResult &result)
{
    if (call.method != QStringLiteral("shareFile")) {
        result.notImplemented();
        return;
    }
    const QFileInfo file(stringArgument(call, QStringLiteral("path")));
    if (!file.isFile()) {
        result.error(QStringLiteral("no-file"), QStringLiteral("The file does not exist"));
        return;
    }
    // absolutePath() leaves out the file name, so /home/a/x.pdf opens /home/a; the answer is
    // whether the desktop took the request.
    result.success(QDesktopServices::openUrl(QUrl::fromLocalFile(file.absolutePath())));
}
