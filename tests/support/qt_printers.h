#pragma once

// GoogleTest prints a failed comparison's values with a `PrintTo` it finds next to their type, here the global
// namespace. Without these it shows Qt's texts as the raw bytes of their characters. The build includes this
// header first in every test file, so each test prints these types the same way.

#include <iosfwd>

class QByteArray;
class QString;
class QVariant;

// Quoted UTF-8, with quotes, backslashes and control characters escaped.
void PrintTo(const QString &text, std::ostream *out);
// Quoted as text when the bytes are UTF-8, else with every byte outside printable ASCII as \xNN.
void PrintTo(const QByteArray &bytes, std::ostream *out);
// Its type and value as Qt's debug output writes them.
void PrintTo(const QVariant &value, std::ostream *out);
