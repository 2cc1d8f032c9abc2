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
          name_(std::move(name)), message_(std::move(message)), value_(std::move(value))
    {
    }

    const QString &name() const { return name_; }
    const QString &message() const { return message_; }
    const QVariant &invalidValue() const { return value_; }

private:
    QString name_;
    QString message_;
    QVariant value_;
};

} // namespace tavrimo
