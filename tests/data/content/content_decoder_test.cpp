/*
 * Checks that ContentDecoder::decode decrypts and maps content on another thread than the
 * caller's, and that a failure there is thrown again where the task is awaited.
 */
#include "data/content/content_decoder.h"
#include "fake_server/content_encryption.h"
#include "support/await.h"

#include <QThread>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace tavrimo;

namespace {

TEST(ContentDecoderTest, DecryptsAndMapsOffTheCallingThread)
{
    QThread *const caller = QThread::currentThread();
    QObject context;
    auto task =
        ContentDecoder::decode(context, testing_support::encryptContent("payload"), [caller](const QByteArray &plain) {
            // The threads are compared inside the mapping, so the flag tells where the mapping
            // itself ran, not where its result arrived.
            return std::make_pair(plain, QThread::currentThread() != caller);
        });
    const auto [plain, onWorker] = testing_support::await(std::move(task));
    EXPECT_EQ(plain, "payload");
    EXPECT_TRUE(onWorker);
}

TEST(ContentDecoderTest, FailuresOnTheWorkerReachTheAwaitingCaller)
{
    QObject context;
    // These 17 bytes are one more than a 16-byte block, so decryption refuses them and the mapping
    // has nothing to work on.
    auto undecryptable =
        ContentDecoder::decode(context, QByteArray("not a whole block"), [](const QByteArray &) { return 0; });
    EXPECT_THROW(testing_support::await(std::move(undecryptable)), ContentDecryptionException);

    auto failingMap =
        ContentDecoder::decode(context, testing_support::encryptContent("x"),
                               [](const QByteArray &) -> int { throw std::domain_error("mapping failed"); });
    EXPECT_THROW(testing_support::await(std::move(failingMap)), std::domain_error);
}

} // namespace
