/*
 * Makes Qt values readable in GoogleTest's failure messages. GoogleTest finds PrintTo through the
 * argument's namespace, so each overload has to stand in the namespace of its type.
 */
#include "support/printers.h"

#include "domain/entities/device_push_token_info.h"

#include <QByteArray>
#include <QDebug>
#include <QString>
#include <QStringDecoder>
#include <QVariant>
#include <cstdio>
#include <ostream>

namespace {

// `utf8`: the bytes above ASCII are UTF-8 and written as they are, so Cyrillic reads as Cyrillic; otherwise
// they are escaped like the control characters.
void printQuoted(const QByteArray &bytes, bool utf8, std::ostream &out)
{
    out << '"';
    for (const char c : bytes) {
        // Where plain char is signed, a byte such as 0xD0 would be negative and pass for a control
        // character.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out << '\\' << c;
        } else if (c == '\n') {
            out << "\\n";
        } else if (c == '\t') {
            out << "\\t";
        } else if (byte < 0x20 || byte == 0x7f || (byte >= 0x80 && !utf8)) {
            // Room for the backslash, the x, two hex digits and the closing zero.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out << escaped;
        } else {
            out << c;
        }
    }
    out << '"';
}

} // namespace

void PrintTo(const QString &text, std::ostream *out)
{
    printQuoted(text.toUtf8(), true, *out);
}

void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    // The decoded text is not used: the error flag alone decides, for the whole array, whether
    // bytes above ASCII are escaped.
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded = decoder.decode(bytes);
    printQuoted(bytes, !decoder.hasError(), *out);
}

void PrintTo(const QVariant &value, std::ostream *out)
{
    QString written;
    // The temporary QDebug ends with this statement, so the string is complete before it is read.
    QDebug(&written).nospace() << value;
    *out << written.toStdString();
}

namespace tavrimo {

void PrintTo(const DevicePushTokenInfo &info, std::ostream *out)
{
    *out << "{token ";
    if (info.token)
        ::PrintTo(*info.token, out);
    else
        *out << "none";
    *out << ", provider " << toString(info.provider).toStdString() << '}';
}

} // namespace tavrimo
