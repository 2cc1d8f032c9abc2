#pragma once

// GoogleTest prints a failed comparison's values, and a failed table case's parameter, with a `PrintTo` it
// finds next to their type; without one it writes the object's raw bytes. The build includes this header
// first in every test file, so every test prints these the same way: Qt's texts and variants as text, a
// table's case by its `name`, an enumerator by its name where it has one, and the domain values tests compare.

#include <QMetaEnum>
#include <QString>
#include <gtest/gtest-printers.h>

#include <concepts>
#include <iosfwd>
#include <type_traits>

class QByteArray;
class QVariant;

// Quoted UTF-8, with quotes, backslashes and control characters escaped.
void PrintTo(const QString &text, std::ostream *out);
// Quoted as text when the bytes are UTF-8, else with every byte outside printable ASCII as \xNN.
void PrintTo(const QByteArray &bytes, std::ostream *out);
// Its type and value as Qt's debug output writes them.
void PrintTo(const QVariant &value, std::ostream *out);

namespace tavrimo {
struct DevicePushTokenInfo;
void PrintTo(const DevicePushTokenInfo &info, std::ostream *out);
} // namespace tavrimo

namespace testing_support::printing {

// Hides the global overloads above, so that only a type's own printer counts.
void PrintTo() = delete;

template <typename T>
concept PrintsItself = requires(const T &value, std::ostream *out)
{
    PrintTo(value, out);
}
|| requires(const T &value, std::ostream &stream)
{
    stream << value;
};

template <typename T>
concept TableCase = std::is_class_v<T> && !PrintsItself<T> && requires(const T &value)
{
    value.name;
};

template <typename T>
concept NamedEnum = std::is_enum_v<T> && !PrintsItself<T> && requires(T value)
{
    {
        toString(value)
        } -> std::convertible_to<QString>;
};

template <typename T>
concept OtherEnum = std::is_enum_v<T> && !PrintsItself<T> && !NamedEnum<T>;

} // namespace testing_support::printing

namespace testing::internal {

template <testing_support::printing::TableCase T>
class UniversalPrinter<T> {
public:
    static void Print(const T &value, std::ostream *out)
    {
        if constexpr (std::is_constructible_v<QString, decltype(value.name)>)
            ::PrintTo(QString(value.name), out);
        else
            *out << PrintToString(value.name);
    }
};

template <testing_support::printing::NamedEnum T>
class UniversalPrinter<T> {
public:
    static void Print(T value, std::ostream *out) { *out << toString(value).toStdString(); }
};

// A Qt enum by its key, any other by its number.
template <testing_support::printing::OtherEnum T>
class UniversalPrinter<T> {
public:
    static void Print(T value, std::ostream *out)
    {
        const auto number = static_cast<long long>(value);
        if constexpr (QtPrivate::IsQEnumHelper<T>::Value) {
            if (const char *key = QMetaEnum::fromType<T>().valueToKey(static_cast<int>(number))) {
                *out << key;
                return;
            }
        }
        *out << number;
    }
};

} // namespace testing::internal
