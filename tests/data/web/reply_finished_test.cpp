#include "data/web/reply_finished.h"

#include <QCoroTask>
#include <gtest/gtest.h>
#include <memory>

using namespace tavrimo;

namespace {

// A reply that finishes when told to.
class PendingReply : public QNetworkReply {
public:
    void abort() override {}
    void finish()
    {
        setFinished(true);
        emit finished();
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
};

struct ReplyFrameLocal {
    int &gone;
    ~ReplyFrameLocal() { ++gone; }
};

QCoro::Task<> awaitReply(QNetworkReply &reply, int &framesGone, bool &resumed)
{
    const ReplyFrameLocal local{framesGone};
    co_await ReplyFinished(reply);
    resumed = true;
}

TEST(ReplyFinishedTest, AFinishedReplyResumesItsCoroutine)
{
    PendingReply reply;
    int framesGone = 0;
    bool resumed = false;
    awaitReply(reply, framesGone, resumed);
    EXPECT_FALSE(resumed);

    reply.finish();
    EXPECT_TRUE(resumed);
    EXPECT_EQ(framesGone, 1);
}

// Its manager went with the session: nothing resumes, and the coroutine, which nothing awaits, goes with it.
TEST(ReplyFinishedTest, AReplyDestroyedUnfinishedTakesTheCoroutineNothingAwaits)
{
    auto reply = std::make_unique<PendingReply>();
    int framesGone = 0;
    bool resumed = false;
    awaitReply(*reply, framesGone, resumed);

    reply.reset();
    EXPECT_FALSE(resumed);
    EXPECT_EQ(framesGone, 1);
}

} // namespace
