#pragma once

#include "data/device/external_link_opener.h"

#include "engine/method_channel.h"

namespace tavrimo {

// Opens addresses through the host's URL launcher plugin.
class ExternalLinkOpenerImpl final : public ExternalLinkOpener {
public:
    explicit ExternalLinkOpenerImpl(engine::MethodChannel channel);

    // A failing plugin call counts as not opened.
    QCoro::Task<bool> open(QUrl url) override;

private:
    engine::MethodChannel m_channel;
};

} // namespace tavrimo
