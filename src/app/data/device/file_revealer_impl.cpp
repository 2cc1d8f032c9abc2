#include "data/device/file_revealer_impl.h"

#include <stdexcept>

namespace tavrimo {

FileRevealerImpl::FileRevealerImpl(engine::MethodChannel channel) : m_channel(std::move(channel)) {}

QCoro::Task<> FileRevealerImpl::reveal(QString filePath)
{
    const QVariantMap arguments{{QStringLiteral("path"), filePath}};
    auto call = m_channel.invokeMethod(QStringLiteral("shareFile"), arguments);
    const QVariant shown = co_await std::move(call);
    if (!shown.toBool())
        throw std::runtime_error("The file manager did not open");
}

} // namespace tavrimo
