/*
 * Answers loadContexts with a map of four texts about the system, gathered anew on each call, and
 * reports other methods as not implemented.
 */
#include "crash_reporting_plugin.h"
#include "channels/channel_names.h"

#include <QLocale>
#include <QSysInfo>

CrashReportingPlugin::CrashReportingPlugin(engine::PluginRegistrar &registrar)
    : ChannelPlugin(QString(channels::kCrashReporting), registrar)
{
}

void CrashReportingPlugin::handle(const engine::MethodCall &call, const engine::MethodResult &result)
{
    if (call.method != QStringLiteral("loadContexts")) {
        result.notImplemented();
        return;
    }
    // The architecture is that of the running machine, which can differ from the one the program
    // was built for.
    result.success(QVariantMap{
        {QStringLiteral("os"), QSysInfo::prettyProductName()},
        {QStringLiteral("kernel"), QSysInfo::kernelVersion()},
        {QStringLiteral("arch"), QSysInfo::currentCpuArchitecture()},
        {QStringLiteral("locale"), QLocale::system().name()},
    });
}
