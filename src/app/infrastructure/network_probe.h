#pragma once

#include <QList>
#include <QString>

namespace tavrimo {

// An address the internet check connects to.
struct NetworkProbe {
    QString address;
    quint16 port = 0;
    bool operator==(const NetworkProbe &) const = default;
};

// 1.1.1.1 and then 8.8.8.8, port 53.
inline QList<NetworkProbe> publicNameServers()
{
    return {{QStringLiteral("1.1.1.1"), 53}, {QStringLiteral("8.8.8.8"), 53}};
}

} // namespace tavrimo
