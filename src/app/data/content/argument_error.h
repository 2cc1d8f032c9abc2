#pragma once

#include <QString>
#include <QVariant>
#include <stdexcept>

namespace tavrimo {

// A caller passed an unusable argument: which one, why, and the value it had.
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(QString name, QString message, QVariant value)
        : std::invalid_argument(
            QStringLiteral("Invalid argument (%1): %2: %3").arg(name, message, value.toString()).toStdString()),
          m_name(std::move(name)),
          m_message(std::move(message)),
          m_value(std::move(value))
    {
    }

    const QString &name() const { return m_name; }
    const QString &message() const { return m_message; }
    const QVariant &invalidValue() const { return m_value; }

private:
    QString m_name;
    QString m_message;
    QVariant m_value;
};

} // namespace tavrimo
