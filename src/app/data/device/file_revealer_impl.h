#pragma once

#include "data/device/file_revealer.h"

#include "engine/method_channel.h"

namespace tavrimo {

// Reveals files through the host's share plugin.
class FileRevealerImpl final : public FileRevealer {
public:
    explicit FileRevealerImpl(engine::MethodChannel channel);

    // A failing plugin call, or a file manager that did not open, reaches the caller.
    QCoro::Task<> reveal(QString filePath) override;

private:
    engine::MethodChannel m_channel;
};

} // namespace tavrimo
