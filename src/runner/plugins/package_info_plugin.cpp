/*
 * Answers getAll with the application's name, package name, version and build number, taking name
 * and version from the application object, where they must already be set.
 */
#include "package_info_plugin.h"
#include "channels/channel_names.h"

#include <QCoreApplication>

PackageInfoPlugin::PackageInfoPlugin(engine::PluginRegistrar &registrar)
    : ChannelPlugin(QString(channels::kPackageInfo), registrar)
{
}

void PackageInfoPlugin::handle(const engine::MethodCall &call, const engine::MethodResult &result)
{
    if (call.method != QStringLiteral("getAll")) {
        result.notImplemented();
        return;
    }
    // The version is "<version>+<build number>".
    const QString full = QCoreApplication::applicationVersion();
    // "1.4.0+27" splits at index 5 into version "1.4.0" and build number "27"; without a plus the
    // whole text is the version and the build number is empty.
    const qsizetype plus = full.indexOf(QLatin1Char('+'));
    result.success(QVariantMap{
        {QStringLiteral("appName"), QCoreApplication::applicationName()},
        {QStringLiteral("packageName"), QStringLiteral("ru.tavrimo.app")},
        {QStringLiteral("version"), plus < 0 ? full : full.left(plus)},
        {QStringLiteral("buildNumber"), plus < 0 ? QString() : full.mid(plus + 1)},
    });
}
