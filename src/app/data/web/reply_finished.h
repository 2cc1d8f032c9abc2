#pragma once

#include "common/async/left_suspended.h"

#include <QNetworkReply>
#include <QObject>
#include <coroutine>

namespace tavrimo {

// Awaits the end of a reply. A reply destroyed unfinished (its manager went with the session) resumes no one:
// the coroutine is left (`leaveSuspended`), where QCoro's own wait would keep it, and all it holds, unseen.
class ReplyFinished {
public:
    explicit ReplyFinished(QNetworkReply &reply) : m_reply(reply) {}

    bool await_ready() const { return m_reply.isFinished(); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting)
    {
        const QMetaObject::Connection gone =
            QObject::connect(&m_reply, &QObject::destroyed, [awaiting] { leaveSuspended(awaiting); });
        QObject::connect(
            &m_reply, &QNetworkReply::finished, &m_reply,
            [gone, awaiting] {
                QObject::disconnect(gone);
                awaiting.resume();
            },
            Qt::SingleShotConnection);
    }
    void await_resume() const {}

private:
    QNetworkReply &m_reply;
};

} // namespace tavrimo
