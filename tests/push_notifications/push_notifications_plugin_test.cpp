/*
 * Checks what PushNotificationsPlugin makes of the native side's answers, with both ends joined by
 * one messenger. A test sets the reply through replyWith, awaits a plugin call and compares the
 * typed result, so the reply has to be in place before the call it is meant for. Unfamiliar names
 * and absent values must come out as defaults, while a channel without a handler must make the
 * call throw. The last test covers the plain mapping functions, which need no channel.
 */
#include "channels/channel_names.h"
#include "push_notifications/push_notifications_plugin.h"
#include "support/await.h"

#include <gtest/gtest.h>

using testing_support::await;

namespace tavrimo {
namespace {

// A native side that answers every method with one fixed reply, and records what it was asked.
class PushNotificationsPluginTest : public ::testing::Test {
protected:
    // Declared first because nativeSide and plugin are both built from it; members are constructed
    // in declaration order and destroyed in reverse.
    engine::BinaryMessenger messenger;
    engine::MethodChannel nativeSide{QString(channels::kPushNotifications), messenger};
    PushNotificationsPlugin plugin{messenger};
    QStringList asked;

    // Installs a new handler with its own copy of the reply, so a loop can change the answer
    // between cases. The asked list is not cleared and keeps growing through the whole test.
    void replyWith(const QVariant &reply)
    {
        nativeSide.setMethodCallHandler([this, reply](const engine::MethodCall &call, const engine::MethodResult &r) {
            asked << call.method;
            EXPECT_FALSE(call.arguments.isValid()) << "methods are sent without arguments";
            r.success(reply);
        });
    }
};

// A missing token gives nullopt, but an empty one stays an empty string. An unrecognised provider
// such as "other" and a null reply both end as unknown.
TEST_F(PushNotificationsPluginTest, TokenReplyMapping)
{
    struct Case {
        const char *name;
        QVariant reply;
        PushTokenWithProvider expected;
    };
    const QVariantMap appStore{{"token", "abc"}, {"provider", "appStore"}};
    for (const Case &c : {
             Case{"app store", appStore, {"abc", PushTokenProvider::appStore}},
             Case{
                 "other provider", QVariantMap{{"token", ""}, {"provider", "other"}}, {"", PushTokenProvider::unknown}},
             Case{"named unknown", QVariantMap{{"provider", "unknown"}}, {std::nullopt, PushTokenProvider::unknown}},
             Case{
                 "not allowed", QVariantMap{{"provider", "notAllowed"}}, {std::nullopt, PushTokenProvider::notAllowed}},
             Case{"google",
                  QVariantMap{{"token", "g"}, {"provider", "googlePlay"}},
                  {"g", PushTokenProvider::googlePlay}},
             Case{"huawei",
                  QVariantMap{{"provider", "huaweiAppGallery"}},
                  {std::nullopt, PushTokenProvider::huaweiAppGallery}},
             Case{"nothing", QVariant(), {std::nullopt, PushTokenProvider::unknown}},
         }) {
        replyWith(c.reply);
        EXPECT_EQ(await(plugin.getTokenWithProvider()), c.expected) << c.name;
    }
    // value(0) yields an empty string when nothing was asked, so the check fails instead of
    // reading past the end.
    EXPECT_EQ(asked.value(0), "getTokenWithProvider");
}

TEST_F(PushNotificationsPluginTest, PermissionReplies)
{
    struct Case {
        QVariant reply;
        bool expected;
    };
    for (const Case &c : {Case{true, true}, Case{false, false}, Case{QVariant(), false}}) {
        replyWith(c.reply);
        EXPECT_EQ(await(plugin.requestPermission()), c.expected) << c.reply.toString().toStdString();
    }

    struct StatusCase {
        QVariant reply;
        PushPermissionStatus expected;
    };
    // "granted" is not among the status names, so it falls back to unknown just like a null reply.
    for (const StatusCase &c :
         {StatusCase{"notDetermined", PushPermissionStatus::notDetermined},
          StatusCase{"denied", PushPermissionStatus::denied},
          StatusCase{"authorized", PushPermissionStatus::authorized},
          StatusCase{"provisional", PushPermissionStatus::provisional},
          StatusCase{"ephemeral", PushPermissionStatus::ephemeral},
          StatusCase{"notRequired", PushPermissionStatus::notRequired},
          StatusCase{"unknown", PushPermissionStatus::unknown}, StatusCase{"granted", PushPermissionStatus::unknown},
          StatusCase{QVariant(), PushPermissionStatus::unknown}}) {
        replyWith(c.reply);
        EXPECT_EQ(await(plugin.getPermissionStatus()), c.expected) << c.reply.toString().toStdString();
    }

    replyWith(QVariant());
    await(plugin.openNotificationSettings());
    EXPECT_EQ(asked.last(), "openNotificationSettings");
    EXPECT_TRUE(asked.contains("requestPermission"));
    EXPECT_TRUE(asked.contains("getPermissionStatus"));
}

// replyWith is not called here: nativeSide exists but has no handler, and that is what makes the
// calls throw.
TEST_F(PushNotificationsPluginTest, WithoutANativeSideEveryCallFails)
{
    EXPECT_THROW(await(plugin.openNotificationSettings()), engine::MissingPluginException);
    EXPECT_THROW(await(plugin.getTokenWithProvider()), engine::MissingPluginException);
    EXPECT_THROW(await(plugin.requestPermission()), engine::MissingPluginException);
    EXPECT_THROW(await(plugin.getPermissionStatus()), engine::MissingPluginException);
}

TEST(PushTokenMappingTest, KeepsTokenAndProviderName)
{
    for (const auto provider :
         {PushTokenProvider::googlePlay, PushTokenProvider::huaweiAppGallery, PushTokenProvider::appStore,
          PushTokenProvider::notAllowed, PushTokenProvider::unknown}) {
        const DevicePushTokenInfo info = push_token_mapping::toDomain({"t", provider});
        EXPECT_EQ(info.token, "t");
        // The text before the dot is the enum's own name and may differ between the two types, so
        // the part after it is compared: "PushTokenProvider.appStore" gives "appStore".
        EXPECT_EQ(toString(info.provider).section('.', 1), toString(provider).section('.', 1));
    }
    EXPECT_EQ(toString(PushTokenProvider::appStore), "PushTokenProvider.appStore");
    EXPECT_EQ(toString(PushPermissionStatus::notRequired), "PushPermissionStatus.notRequired");
}

} // namespace
} // namespace tavrimo
