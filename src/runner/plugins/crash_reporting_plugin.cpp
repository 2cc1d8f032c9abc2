#include "crash_reporting_plugin.h"

#include <QLocale>
#include <QSysInfo>

CrashReportingPlugin::CrashReportingPlugin(engine::PluginRegistrar &registrar)
    : ChannelPlugin(QStringLiteral("tavrimo/crash_reporting"), registrar)
{
}

void CrashReportingPlugin::handle(const engine::MethodCall &call, const engine::MethodResult &result)
{
    if (call.method != QStringLiteral("loadContexts")) {
        result.notImplemented();
        return;
    }
    result.success(QVariantMap{
        {QStringLiteral("os"), QSysInfo::prettyProductName()},
        {QStringLiteral("kernel"), QSysInfo::kernelVersion()},
        {QStringLiteral("arch"), QSysInfo::currentCpuArchitecture()},
        {QStringLiteral("locale"), QLocale::system().name()},
    });
}
