#include "engine/binary_messenger.h"

#include <QPointer>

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
            auto deliverLater = [self, onReply](std::optional<QByteArray> reply) {
                if (!self)
                    return;
                QMetaObject::invokeMethod(
                    self.data(), [onReply, reply = std::move(reply)] { onReply(reply); }, Qt::QueuedConnection);
            };
            const auto handler = self->m_handlers.constFind(channel);
            if (handler == self->m_handlers.cend()) {
                deliverLater(std::nullopt);
                return;
            }
            // Handlers may reply synchronously or later; either way the caller sees it later.
            (*handler)(QByteArray(message), deliverLater);
        },
        Qt::QueuedConnection);
}

} // namespace engine

#include "moc_binary_messenger.cpp"
