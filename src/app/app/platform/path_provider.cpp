/*
 * Asks the host for the documents folder over a method channel and turns an empty answer into an
 * exception.
 */
#include "app/platform/path_provider.h"
#include "channels/channel_names.h"

#include <stdexcept>

namespace tavrimo {

PathProvider::PathProvider(engine::BinaryMessenger &messenger) : m_channel(QString(channels::kPathProvider), messenger)
{
}

QCoro::Task<QString> PathProvider::applicationDocumentsFolder() const
{
    auto call = m_channel.invokeMethod(QStringLiteral("getApplicationDocumentsDirectory"));
    const QVariant path = co_await std::move(call);
    // An invalid QVariant converts to an empty string, so it throws too.
    if (path.toString().isEmpty())
        throw std::runtime_error("The documents folder is not available");
    co_return path.toString();
}

} // namespace tavrimo
