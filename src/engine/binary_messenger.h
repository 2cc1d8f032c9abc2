#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace engine {

// Carries encoded messages between the application and the native plugins by channel name.
// The message reaches its handler on a later turn of the event loop, and the reply never
// arrives inside send(), the way they would cross a real engine boundary; only bytes travel.
class BinaryMessenger : public QObject {
    Q_OBJECT
public:
    // An empty reply means that no handler answered the message.
    using Reply = std::function<void(std::optional<QByteArray>)>;
    using Handler = std::function<void(const QByteArray &message, Reply reply)>;

    using QObject::QObject;

    // A null handler removes the channel's handler.
    void setMessageHandler(const QString &channel, Handler handler);
    bool hasHandler(const QString &channel) const;
    void send(const QString &channel, const QByteArray &message, Reply onReply);

private:
    QHash<QString, Handler> m_handlers;
};

} // namespace engine
