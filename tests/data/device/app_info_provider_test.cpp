/*
 * Checks that the app version is fetched over the package_info method channel, with a handler
 * playing the platform's side. The provider takes the version out of the returned map, asks again
 * on the second call, and lets a missing handler reach the caller as an exception.
 */
#include "data/device/app_info_provider_impl.h"
#include "support/await.h"

#include <gtest/gtest.h>

namespace {

using testing_support::await;

TEST(AppInfoProviderTest, YieldsTheVersionWithoutBuildNumberAndAsksEveryTime)
{
    engine::BinaryMessenger messenger;
    const engine::MethodChannel channel(QStringLiteral("tavrimo/package_info"), messenger);
    // Also selects the answer: 2.3.1 for the first call, 2.4.0 afterwards, so a cached version
    // would fail the second expectation.
    int calls = 0;
    channel.setMethodCallHandler([&](const engine::MethodCall &call, const engine::MethodResult &result) {
        ++calls;
        if (call.method != QLatin1String("getAll"))
            return result.notImplemented();
        result.success(QVariantMap{{"appName", "Tavrimo"},
                                   {"packageName", "ru.tavrimo.app"},
                                   {"version", calls == 1 ? "2.3.1" : "2.4.0"},
                                   {"buildNumber", "45"}});
    });
    tavrimo::AppInfoProviderImpl provider(channel);

    EXPECT_EQ(await(provider.getAppVersion()), QStringLiteral("2.3.1"));
    EXPECT_EQ(await(provider.getAppVersion()), QStringLiteral("2.4.0"));
}

TEST(AppInfoProviderTest, MissingPluginReachesTheCaller)
{
    engine::BinaryMessenger messenger;
    tavrimo::AppInfoProviderImpl provider(engine::MethodChannel(QStringLiteral("tavrimo/package_info"), messenger));
    EXPECT_THROW(await(provider.getAppVersion()), engine::MissingPluginException);
}

} // namespace
