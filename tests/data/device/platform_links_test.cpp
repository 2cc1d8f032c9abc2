/*
 * Checks the two classes that pass work to platform plugins over method channels: sharing a file
 * and opening a web link. RecordingChannel plays the plugin, so a test can check both what was
 * sent and how a false reply is taken. They differ on failure: the share throws, while the link
 * opener returns false, even when no plugin is there.
 */
#include "data/device/external_link_opener_impl.h"
#include "data/device/file_revealer_impl.h"
#include "support/await.h"

#include <gtest/gtest.h>

namespace {

using testing_support::await;
using namespace tavrimo;

// The host's side of one channel: records the calls and answers `answer`.
struct RecordingChannel {
    explicit RecordingChannel(const char *name) : channel(QString::fromLatin1(name), messenger)
    {
        // The handler keeps `this`, so the object must stay where it was built.
        channel.setMethodCallHandler([this](const engine::MethodCall &call, const engine::MethodResult &result) {
            // Wrapped in a QVariant so that the call becomes one item; appending a bare
            // QVariantList would add its elements one by one.
            calls.append(QVariant(QVariantList{call.method, call.arguments}));
            result.success(answer);
        });
    }

    // Declared before `channel`, whose constructor takes it: members are built in the order of
    // declaration.
    engine::BinaryMessenger messenger;
    engine::MethodChannel channel;
    QVariantList calls;
    QVariant answer = true;
};

TEST(FileRevealerTest, AsksTheSharePluginAndTreatsARefusalAsAFailure)
{
    RecordingChannel host("tavrimo/share");
    FileRevealerImpl revealer(host.channel);

    await(revealer.reveal(QStringLiteral("/data/documents/a.pdf")));
    EXPECT_EQ(host.calls,
              (QVariantList{QVariantList{QStringLiteral("shareFile"),
                                         QVariantMap{{QStringLiteral("path"), "/data/documents/a.pdf"}}}}));

    host.answer = false;
    EXPECT_ANY_THROW(await(revealer.reveal(QStringLiteral("/data/documents/a.pdf"))));
}

TEST(FileRevealerTest, WithoutThePluginTheShareFails)
{
    engine::BinaryMessenger messenger;
    FileRevealerImpl revealer(engine::MethodChannel(QStringLiteral("tavrimo/share"), messenger));
    EXPECT_THROW(await(revealer.reveal(QStringLiteral("/a.pdf"))), engine::MissingPluginException);
}

TEST(ExternalLinkOpenerTest, OpensOnlyWebAddressesThroughTheLauncher)
{
    RecordingChannel host("tavrimo/url_launcher");
    ExternalLinkOpenerImpl opener(host.channel);

    EXPECT_TRUE(await(opener.open(QUrl(QStringLiteral("https://minzdrav.example.ru/a b")))));
    // The space in the address is sent as %20, so the plugin receives the encoded form.
    EXPECT_EQ(host.calls,
              (QVariantList{QVariantList{QStringLiteral("launch"),
                                         QVariantMap{{QStringLiteral("url"), "https://minzdrav.example.ru/a%20b"}}}}));

    host.calls.clear();
    // The first four have a scheme other than http or https; the last has an accepted scheme but
    // no host. They are refused before the plugin is called.
    for (const char *address : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.ru", "ftp://a.ru/", "http:"})
        EXPECT_FALSE(await(opener.open(QUrl(QString::fromLatin1(address))))) << address;
    EXPECT_TRUE(host.calls.isEmpty());

    host.answer = false;
    EXPECT_FALSE(await(opener.open(QUrl(QStringLiteral("http://example.ru/")))));
}

TEST(ExternalLinkOpenerTest, WithoutThePluginNothingOpens)
{
    engine::BinaryMessenger messenger;
    ExternalLinkOpenerImpl opener(engine::MethodChannel(QStringLiteral("tavrimo/url_launcher"), messenger));
    EXPECT_FALSE(await(opener.open(QUrl(QStringLiteral("https://example.ru/")))));
}

} // namespace
