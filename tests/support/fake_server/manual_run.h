#pragma once

#include <QString>

namespace testing_support {

// The port of the fake server of the manual run (tools/fake_server), where the dev builds' hosts point.
inline constexpr quint16 kManualRunPort = 47801;

// "https://127.0.0.1:<port>": the origin of the manual run's server, named by content that links to it.
inline QString manualRunOrigin()
{
    return QStringLiteral("https://127.0.0.1:%1").arg(kManualRunPort);
}

} // namespace testing_support
