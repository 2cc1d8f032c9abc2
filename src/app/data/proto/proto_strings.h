#pragma once

#include <QString>
#include <string>

// Strings of protobuf messages hold UTF-8.
namespace tavrimo::proto_strings {

inline QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

inline std::string utf8(const QString &text)
{
    return text.toStdString();
}

} // namespace tavrimo::proto_strings
