#include "engine/binary_messenger.h"

#include <QPointer>
#include <QThread>
#include <memory>

namespace engine {

void BinaryMessenger::setMessageHandler(const QString &channel, Handler handler)
{
    if (handler)
        m_handlers.insert(channel, std::move(handler));
    else
        m_handlers.remove(channel);
}

bool BinaryMessenger::hasHandler(const QString &channel) const
{
    return m_handlers.contains(channel);
}

void BinaryMessenger::send(const QString &channel, const QByteArray &message, Reply onReply)
{
    QPointer<BinaryMessenger> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, channel, message, onReply = std::move(onReply)]() mutable {
            // A handler that answers while it runs is already on a later turn than the send, so its
            // answer goes straight back: a second turn would let a frame or other work in between.
            // An answer given later, from elsewhere, waits for its own turn.
            auto handling = std::make_shared<bool>(true);
            auto answer = [self, onReply, handling](std::optional<QByteArray> reply) {
                if (!self)
                    return;
                if (*handling && QThread::currentThread() == self->thread()) {
                    onReply(reply);
                    return;
                }
                QMetaObject::invokeMethod(
                    self.data(), [onReply, reply = std::move(reply)] { onReply(reply); }, Qt::QueuedConnection);
            };
            const auto found = self->m_handlers.constFind(channel);
            if (found == self->m_handlers.cend()) {
                answer(std::nullopt);
                return;
            }
            // A copy: what the answer resumes may set handlers and so move the one that is running.
            const Handler handler = *found;
            handler(QByteArray(message), answer);
            *handling = false;
        },
        Qt::QueuedConnection);
}

} // namespace engine

#include "moc_binary_messenger.cpp"
