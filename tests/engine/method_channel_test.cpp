/*
 * Exercises method calls over the messenger: a channel encodes a call to bytes, the messenger
 * hands them to the handler on a later turn of the event loop, and the reply comes back as an
 * encoded envelope that ends the awaited call. The tests pin down when each side runs, how errors
 * and missing handlers turn into exceptions, and how a call ends when its reply can no longer
 * come. Some tests set a raw byte handler on the messenger, others a decoded one on the channel,
 * both under the channel's name.
 */
#include "common/async/abandoned_wait.h"
#include "engine/method_channel.h"
#include "engine/standard_codec.h"
#include "support/await.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using testing_support::await;

namespace {

class MethodChannelTest : public ::testing::Test {
protected:
    // Declared before the channel, which is built on it, so that the channel is destroyed first.
    engine::BinaryMessenger messenger;
    engine::MethodChannel channel{QStringLiteral("test/echo"), messenger};
};

TEST_F(MethodChannelTest, CallAndResultCrossAsBytesBothWays)
{
    QByteArray seenOnWire;
    // Set on the messenger rather than on the channel, so the test sees the raw bytes and must
    // decode the call and encode the envelope itself.
    messenger.setMessageHandler(channel.name(), [&](const QByteArray &message, auto reply) {
        seenOnWire = message;
        const engine::MethodCall call = engine::decodeMethodCall(message);
        reply(engine::encodeSuccessEnvelope(QVariantMap{{"method", call.method}, {"args", call.arguments}}));
    });

    // A number, Cyrillic text and a byte array, so that a type or an encoding lost in either
    // direction shows up.
    const QVariantList args{1, QStringLiteral("два"), QByteArray("3")};
    const QVariant result = await(channel.invokeMethod(QStringLiteral("echo"), args));

    // On the wire a call is a two-item list: the method's name, then its arguments.
    EXPECT_EQ(engine::decodeValue(seenOnWire), (QVariantList{QStringLiteral("echo"), args}));
    EXPECT_EQ(result.toMap().value("method"), QStringLiteral("echo"));
    EXPECT_EQ(result.toMap().value("args"), args);
}

TEST_F(MethodChannelTest, HandlerErrorBecomesPlatformException)
{
    channel.setMethodCallHandler([](const engine::MethodCall &, const engine::MethodResult &result) {
        result.error(QStringLiteral("denied"), QStringLiteral("no access"), 5);
    });
    // Caught by hand rather than with EXPECT_THROW, because the fields of the exception are
    // checked too.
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

    // No handler is set under this name; the caller gets the same exception as from a handler that
    // answers notImplemented.
    const engine::MethodChannel orphan(QStringLiteral("test/nobody"), messenger);
    EXPECT_THROW(await(orphan.invokeMethod(QStringLiteral("anything"))), engine::MissingPluginException);
}

TEST_F(MethodChannelTest, AnAnswerGivenAtOnceArrivesOnTheHandlersTurnNeverInsideSend)
{
    bool handled = false;
    bool replied = false;
    messenger.setMessageHandler(channel.name(), [&](const QByteArray &, const engine::BinaryMessenger::Reply &reply) {
        handled = true;
        reply(QByteArray("1"));
        // Straight back: the caller has already run on, no second turn in between.
        EXPECT_TRUE(replied);
    });
    messenger.send(channel.name(), engine::encodeMethodCall({QStringLiteral("m"), {}}),
                   [&](std::optional<QByteArray>) { replied = true; });
    // send returns before the handler or the reply callback has run; both need the event loop to
    // turn.
    EXPECT_FALSE(handled);
    EXPECT_FALSE(replied);
    EXPECT_TRUE(QTest::qWaitFor([&] { return replied; }, 1000));
}

TEST_F(MethodChannelTest, AnAnswerGivenLaterWaitsForItsOwnTurn)
{
    // Keeping the reply beyond the handler's return is what makes the answer a late one.
    engine::BinaryMessenger::Reply kept;
    messenger.setMessageHandler(
        channel.name(), [&](const QByteArray &, engine::BinaryMessenger::Reply reply) { kept = std::move(reply); });
    bool replied = false;
    messenger.send(channel.name(), engine::encodeMethodCall({QStringLiteral("m"), {}}),
                   [&](std::optional<QByteArray>) { replied = true; });
    // An empty std::function converts to false, so this waits until the handler has stored the
    // reply.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(kept); }, 1000));

    kept(QByteArray("1"));
    EXPECT_FALSE(replied) << "the caller's code must not run inside the code that answers";
    EXPECT_TRUE(QTest::qWaitFor([&] { return replied; }, 1000));
}

TEST_F(MethodChannelTest, WhatAnAnswerResumesMaySetHandlersWhileTheHandlerRuns)
{
    int answered = 0;
    messenger.setMessageHandler(channel.name(), [&](const QByteArray &, const engine::BinaryMessenger::Reply &reply) {
        reply(QByteArray("1"));
        // The reply callback has already run to its end inside the call above, handler changes
        // included.
        EXPECT_EQ(answered, 1);
    });
    messenger.send(channel.name(), engine::encodeMethodCall({QStringLiteral("m"), {}}), [&](std::optional<QByteArray>) {
        ++answered;
        // Enough new channels to grow the table the running handler came from.
        for (int i = 0; i < 64; ++i)
            messenger.setMessageHandler(QStringLiteral("test/added%1").arg(i),
                                        [](const QByteArray &, const engine::BinaryMessenger::Reply &) {});
        // Removes the very handler that is still on the stack. Its closure has to stay alive until
        // it returns, as it reads its captured reference to answered after the reply.
        messenger.setMessageHandler(channel.name(), nullptr);
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered == 1; }, 1000));
    EXPECT_FALSE(messenger.hasHandler(channel.name()));
}

TEST_F(MethodChannelTest, OnlyTheFirstAnswerCounts)
{
    // The second success and the late error neither throw nor replace the first value.
    channel.setMethodCallHandler([](const engine::MethodCall &, const engine::MethodResult &result) {
        result.success(1);
        result.success(2);
        result.error(QStringLiteral("late"));
    });
    EXPECT_EQ(await(channel.invokeMethod(QStringLiteral("m"))), QVariant(1));
}

// A reply that can never come ends the call instead of holding the caller's frames for ever.
struct LostReplyCase {
    const char *name;
    // Called once the call is sent (and, if it holds the reply, the handler has run).
    std::function<void(std::unique_ptr<engine::BinaryMessenger> &messenger, const engine::BinaryMessenger::Reply &held)>
        loseReply;
    // True makes the test wait until the handler has run and kept the reply; false loses the reply
    // without waiting for the handler.
    bool handlerHoldsTheReply;
};

class MethodChannelLostReplyTest : public ::testing::TestWithParam<LostReplyCase> {};

TEST_P(MethodChannelLostReplyTest, EndsTheCallWithAbandonedWait)
{
    // Held by pointer so that a case can destroy it while the call is pending.
    auto messenger = std::make_unique<engine::BinaryMessenger>();
    const engine::MethodChannel channel(QStringLiteral("test/lost"), *messenger);
    engine::BinaryMessenger::Reply held;
    bool handled = false;
    messenger->setMessageHandler(channel.name(), [&](const QByteArray &, engine::BinaryMessenger::Reply reply) {
        handled = true;
        // A reply not moved out is destroyed unanswered with the handler's parameter.
        if (GetParam().handlerHoldsTheReply)
            held = std::move(reply);
    });
    auto call = channel.invokeMethod(QStringLiteral("m"));
    if (GetParam().handlerHoldsTheReply)
        ASSERT_TRUE(QTest::qWaitFor([&] { return handled; }, 1000));

    // Without the wait above the event loop has not turned since the call was made, so the message
    // is still undelivered here and resetting the messenger loses it before the handler's turn.
    GetParam().loseReply(messenger, held);
    // Lets go of the test's own copy of the reply; in the cases where the handler does not hold
    // it, this is already empty.
    held = nullptr;

    EXPECT_THROW(await(std::move(call)), tavrimo::AbandonedWait);
}

INSTANTIATE_TEST_SUITE_P(Replies, MethodChannelLostReplyTest,
                         ::testing::Values(LostReplyCase{"MessengerGoneBeforeTheMessagesTurn",
                                                         [](auto &messenger, const auto &) { messenger.reset(); },
                                                         false},
                                           LostReplyCase{"HandlerDropsTheReply", [](auto &, const auto &) {}, false},
                                           // The handler's late answer reaches no one: the messenger is gone.
                                           LostReplyCase{"MessengerGoneBeforeTheHandlerAnswers",
                                                         [](auto &messenger, const auto &held) {
                                                             messenger.reset();
                                                             held(QByteArray("1"));
                                                         },
                                                         true}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
