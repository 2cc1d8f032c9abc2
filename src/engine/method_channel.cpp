/*
 * Turns method calls into bytes and back on top of the messenger. A caller's invokeMethod encodes
 * the call, sends it and suspends until the reply, which it decodes into a value or an exception.
 * On the other side the installed handler decodes the call and answers through a MethodResult,
 * which encodes the envelope. A call travels as a two-element list, a success as two elements and
 * an error as four.
 */
#include "engine/method_channel.h"

#include "common/async/resumable_wait.h"
#include "engine/standard_codec.h"

#include <memory>

namespace engine {
namespace {

// These numbers travel as the first element of an envelope, so encoding and decoding must agree on
// them.
enum EnvelopeKind { Success = 0, Error = 1 };

using PendingReply = tavrimo::detail::ResumableWait<std::optional<QByteArray>>;

// Sends one message; the wait ends with its reply. A messenger that goes away first, or a handler that
// drops the reply uncalled, can never answer: the last copy of the reply callback to go ends the wait
// with AbandonedWait, so the caller unwinds instead of holding its frames for ever.
std::shared_ptr<PendingReply> sendMessage(BinaryMessenger &messenger, const QString &channel, const QByteArray &message)
{
    const auto pending = std::make_shared<PendingReply>();
    // Held by shared pointer so that every copy made of the reply function refers to the same
    // callback.
    const auto callback = std::make_shared<PendingReply::Callback>(pending);
    messenger.send(channel, message,
                   [callback](std::optional<QByteArray> reply) { callback->wait().succeed(std::move(reply)); });
    return pending;
}

} // namespace

// The base class is initialised before the members, so the text is built while code_ and message_
// still hold their values.
PlatformException::PlatformException(QString code_, QString message_, QVariant details_)
    : std::runtime_error(QStringLiteral("PlatformException(%1, %2)").arg(code_, message_).toStdString()),
      code(std::move(code_)),
      message(std::move(message_)),
      details(std::move(details_))
{
}

MissingPluginException::MissingPluginException(const QString &channel, const QString &method)
    : std::runtime_error(
        QStringLiteral("No implementation found for method %1 on channel %2").arg(method, channel).toStdString())
{
}

QByteArray encodeMethodCall(const MethodCall &call)
{
    return encodeValue(QVariantList{call.method, call.arguments});
}

MethodCall decodeMethodCall(const QByteArray &bytes)
{
    const QVariant decoded = decodeValue(bytes);
    const QVariantList parts = decoded.toList();
    // The types are checked because QVariant converts freely: a list starting with the number 5
    // would otherwise pass as a call to method "5".
    if (decoded.metaType().id() != QMetaType::QVariantList || parts.size() != 2
        || parts[0].metaType().id() != QMetaType::QString)
        throw CodecError("Not a method call");
    return {parts[0].toString(), parts[1]};
}

QByteArray encodeSuccessEnvelope(const QVariant &result)
{
    return encodeValue(QVariantList{int(Success), result});
}

QByteArray encodeErrorEnvelope(const QString &code, const QString &message, const QVariant &details)
{
    return encodeValue(QVariantList{int(Error), code, message, details});
}

QVariant decodeEnvelope(const QByteArray &bytes)
{
    const QVariantList parts = decodeValue(bytes).toList();
    // The size is tested before any element is read, so an empty list ends in CodecError. A result
    // of true arrives as [0, true] and comes back as true.
    if (parts.size() == 2 && parts[0].toInt() == Success)
        return parts[1];
    if (parts.size() == 4 && parts[0].toInt() == Error)
        throw PlatformException(parts[1].toString(), parts[2].toString(), parts[3]);
    throw CodecError("Not a reply envelope");
}

// Copies of a MethodResult share this one reply function, so a handler may keep a copy to answer
// later, and an answer through any copy uses it up for all.
MethodResult::MethodResult(BinaryMessenger::Reply reply)
    : m_reply(std::make_shared<BinaryMessenger::Reply>(std::move(reply)))
{
}

void MethodResult::success(const QVariant &result) const
{
    send(encodeSuccessEnvelope(result));
}

void MethodResult::error(const QString &code, const QString &message, const QVariant &details) const
{
    send(encodeErrorEnvelope(code, message, details));
}

// No bytes at all, rather than an envelope: invokeMethod then throws MissingPluginException, just
// as for a channel without a handler.
void MethodResult::notImplemented() const
{
    send(std::nullopt);
}

void MethodResult::send(std::optional<QByteArray> bytes) const
{
    if (!*m_reply)
        return;
    // Emptied before the call, so an answer attempted while the reply runs finds nothing to send.
    auto reply = std::exchange(*m_reply, nullptr);
    reply(std::move(bytes));
}

MethodChannel::MethodChannel(QString name, BinaryMessenger &messenger)
    : m_name(std::move(name)),
      m_messenger(&messenger)
{
}

QCoro::Task<QVariant> MethodChannel::invokeMethod(QString method, QVariant arguments) const
{
    // Copied into the coroutine's frame, so that after the suspension nothing is read from the
    // MethodChannel itself.
    const QString channel = m_name;
    BinaryMessenger &messenger = *m_messenger;
    // Named locals, not temporaries inside the co_await: GCC 12 destroys such temporaries twice.
    const QByteArray message = encodeMethodCall({method, arguments});
    const std::shared_ptr<PendingReply> pending = sendMessage(messenger, channel, message);
    tavrimo::detail::ResumableWaitAwaiter<std::optional<QByteArray>> replied{*pending};
    const std::optional<QByteArray> reply = co_await replied;
    if (!reply)
        throw MissingPluginException(channel, method);
    co_return decodeEnvelope(*reply);
}

void MethodChannel::setMethodCallHandler(CallHandler handler) const
{
    // Checked here because the lambda below is never null: wrapping an empty handler would install
    // it instead of removing the old one.
    if (!handler) {
        m_messenger->setMessageHandler(m_name, nullptr);
        return;
    }
    m_messenger->setMessageHandler(
        m_name, [handler = std::move(handler)](const QByteArray &message, BinaryMessenger::Reply reply) {
            // Made before decoding, so that a malformed message also gets an answer. If the
            // handler neither answers nor keeps a copy, the reply function is dropped with this
            // object.
            const MethodResult result(std::move(reply));
            MethodCall call;
            try {
                call = decodeMethodCall(message);
            } catch (const CodecError &error) {
                result.error(QStringLiteral("bad-call"), QString::fromUtf8(error.what()));
                return;
            }
            try {
                // Covers only what is thrown before the handler returns. If it had already
                // answered, the error sent from the catch is ignored.
                handler(call, result);
            } catch (const std::exception &error) {
                result.error(QStringLiteral("error"), QString::fromUtf8(error.what()));
            }
        });
}

} // namespace engine
