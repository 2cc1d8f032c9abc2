#pragma once

#include "data/db/sqlite/database_error.h"

#include <QByteArray>
#include <QByteArrayView>
#include <string>

namespace tavrimo::blob {

inline QByteArray toBytes(const auto &message)
{
    const std::string bytes = message.SerializeAsString();
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// Parses into a message that may be reused: its cleared parts keep their memory for the next value.
template <typename Message>
void parseInto(Message &message, QByteArrayView bytes)
{
    if (!message.ParseFromArray(bytes.constData(), int(bytes.size())))
        throw DamagedContentError(
            QStringLiteral("Stored %1 is damaged").arg(QString::fromStdString(Message::descriptor()->name())));
}

template <typename Message>
Message parse(const QByteArray &bytes)
{
    Message message;
    parseInto(message, bytes);
    return message;
}

inline QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace tavrimo::blob
