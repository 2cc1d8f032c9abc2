/*
 * Lets a test decide when each named fetch ends: fetch waits for the first value of that name's
 * subject and answer supplies it. The subjects replay nothing, so an answer given before its fetch
 * is waiting does not reach it.
 */
#pragma once

#include "common/reactive/event_subject.h"
#include "common/reactive/first_value.h"

#include <QCoroTask>
#include <QString>
#include <map>
#include <memory>
#include <stdexcept>

namespace tavrimo::example {

// Fetches that finish when the test answers them, by name. A reply starting with "!" fails.
class ReplyBoard {
public:
    // Static, with the board held by shared pointer: the coroutine's frame keeps the board and its
    // subjects alive while it waits.
    static QCoro::Task<QString> fetch(std::shared_ptr<ReplyBoard> board, QString name)
    {
        auto waiting = firstValue(board->subject(name).stream());
        const QString reply = co_await std::move(waiting);
        if (reply.startsWith(u'!'))
            throw std::runtime_error(reply.mid(1).toStdString());
        co_return reply;
    }

    void answer(const QString &name, const QString &reply) { subject(name).add(reply); }

private:
    EventSubject<QString> &subject(const QString &name)
    {
        auto &slot = m_subjects[name];
        // Whichever of fetch and answer comes first creates the subject.
        if (!slot)
            slot = std::make_unique<EventSubject<QString>>();
        return *slot;
    }

    std::map<QString, std::unique_ptr<EventSubject<QString>>> m_subjects;
};

} // namespace tavrimo::example
