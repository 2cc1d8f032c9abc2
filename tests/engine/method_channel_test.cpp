#include "engine/method_channel.h"
#include "engine/standard_codec.h"
#include "support/await.h"

#include <gtest/gtest.h>

using testing_support::await;

namespace {

class MethodChannelTest : public ::testing::Test {
protected:
    engine::BinaryMessenger messenger;
    engine::MethodChannel channel{QStringLiteral("test/echo"), messenger};
};

TEST_F(MethodChannelTest, CallAndResultCrossAsBytesBothWays)
{
    QByteArray seenOnWire;
    messenger.setMessageHandler(channel.name(), [&](const QByteArray &message, auto reply) {
        seenOnWire = message;
        const engine::MethodCall call = engine::decodeMethodCall(message);
        reply(engine::encodeSuccessEnvelope(QVariantMap{{"method", call.method}, {"args", call.arguments}}));
    });

    const QVariantList args{1, QStringLiteral("два"), QByteArray("3")};
    const QVariant result = await(channel.invokeMethod(QStringLiteral("echo"), args));

    EXPECT_EQ(engine::decodeValue(seenOnWire), (QVariantList{QStringLiteral("echo"), args}));
    EXPECT_EQ(result.toMap().value("method"), QStringLiteral("echo"));
    EXPECT_EQ(result.toMap().value("args"), args);
}

TEST_F(MethodChannelTest, HandlerErrorBecomesPlatformException)
{
    channel.setMethodCallHandler([](const engine::MethodCall &, const engine::MethodResult &result) {
        result.error(QStringLiteral("denied"), QStringLiteral("no access"), 5);
    });
    try {
        await(channel.invokeMethod(QStringLiteral("read")));
        FAIL() << "expected an error";
    } catch (const engine::PlatformException &error) {
        EXPECT_EQ(error.code, QStringLiteral("denied"));
        EXPECT_EQ(error.message, QStringLiteral("no access"));
        EXPECT_EQ(error.details, QVariant(5));
    }
}

TEST_F(MethodChannelTest, UnknownMethodAndMissingHandlerFailAsMissingPlugin)
{
    channel.setMethodCallHandler([](const engine::MethodCall &call, const engine::MethodResult &result) {
        if (call.method == QStringLiteral("known"))
            result.success(true);
        else
            result.notImplemented();
    });
    EXPECT_EQ(await(channel.invokeMethod(QStringLiteral("known"))), QVariant(true));
    EXPECT_THROW(await(channel.invokeMethod(QStringLiteral("unknown"))), engine::MissingPluginException);

    const engine::MethodChannel orphan(QStringLiteral("test/nobody"), messenger);
    EXPECT_THROW(await(orphan.invokeMethod(QStringLiteral("anything"))), engine::MissingPluginException);
}

TEST_F(MethodChannelTest, ReplyArrivesOnALaterEventLoopTurn)
{
    channel.setMethodCallHandler(
        [](const engine::MethodCall &, const engine::MethodResult &result) { result.success(1); });
    bool replied = false;
    messenger.send(channel.name(), engine::encodeMethodCall({QStringLiteral("m"), {}}),
                   [&](std::optional<QByteArray>) { replied = true; });
    EXPECT_FALSE(replied);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(replied);
}

TEST_F(MethodChannelTest, OnlyTheFirstAnswerCounts)
{
    channel.setMethodCallHandler([](const engine::MethodCall &, const engine::MethodResult &result) {
        result.success(1);
        result.success(2);
        result.error(QStringLiteral("late"));
    });
    EXPECT_EQ(await(channel.invokeMethod(QStringLiteral("m"))), QVariant(1));
}

} // namespace
