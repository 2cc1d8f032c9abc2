#pragma once

#include "engine/binary_messenger.h"

#include <QCoroTask>
#include <QVariant>
#include <memory>
#include <stdexcept>

namespace engine {

struct MethodCall {
    QString method;
    QVariant arguments;
};

// The native side answered with an error.
class PlatformException : public std::runtime_error {
public:
    PlatformException(QString code, QString message, QVariant details = {});
    QString code;
    QString message;
    QVariant details;
};

// Nobody on the native side implements the method, or the channel has no handler at all.
class MissingPluginException : public std::runtime_error {
public:
    MissingPluginException(const QString &channel, const QString &method);
};

QByteArray encodeMethodCall(const MethodCall &call);
MethodCall decodeMethodCall(const QByteArray &bytes);
QByteArray encodeSuccessEnvelope(const QVariant &result);
QByteArray encodeErrorEnvelope(const QString &code, const QString &message, const QVariant &details = {});
// Returns the result of a success envelope; throws PlatformException for an error envelope.
QVariant decodeEnvelope(const QByteArray &bytes);

// One answer to one call; the first answer wins, later ones are ignored.
class MethodResult {
public:
    explicit MethodResult(BinaryMessenger::Reply reply);
    void success(const QVariant &result = {}) const;
    void error(const QString &code, const QString &message = {}, const QVariant &details = {}) const;
    void notImplemented() const;

private:
    void send(std::optional<QByteArray> bytes) const;
    std::shared_ptr<BinaryMessenger::Reply> m_reply;
};

class MethodChannel {
public:
    using CallHandler = std::function<void(const MethodCall &call, const MethodResult &result)>;

    MethodChannel(QString name, BinaryMessenger &messenger);

    const QString &name() const { return m_name; }

    // Throws PlatformException or MissingPluginException; AbandonedWait when the reply can never come
    // (the messenger went away first, or the handler dropped it).
    QCoro::Task<QVariant> invokeMethod(QString method, QVariant arguments = {}) const;
    void setMethodCallHandler(CallHandler handler) const;

private:
    QString m_name;
    BinaryMessenger *m_messenger;
};

} // namespace engine
