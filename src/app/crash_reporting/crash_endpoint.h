#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace tavrimo {

// The reporting endpoint "https://<public key>@<host>/<project id>", taken apart. The key is a
// secret of the build: it travels in a header only and is never logged.
struct CrashEndpoint {
    QUrl storeUrl;
    QString publicKey;
    QString projectId;

    // Empty for an address that is not of that form. Plain http is accepted for the loopback host only.
    static std::optional<CrashEndpoint> parse(const QString &endpoint);
};

} // namespace tavrimo
