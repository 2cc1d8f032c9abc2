#pragma once

#include "common/exchange_failure.h"

#include <QString>
#include <stdexcept>

namespace tavrimo {

// The connectivity check failed before a download; nothing was requested.
class NoInternetConnectionException : public ExchangeFailure {
public:
    NoInternetConnectionException() : ExchangeFailure("Нет подключения к интернету") {}
};

// The content storage answered 404.
class ResourceNotFoundException : public ExchangeFailure {
public:
    ResourceNotFoundException() : ExchangeFailure("Файл не найден на сервере") {}
};

// Any other status outside 2xx: the body is an error page, never content.
class ContentServerException : public ExchangeFailure {
public:
    explicit ContentServerException(int status)
        : ExchangeFailure(QStringLiteral("Сервер вернул ошибку %1").arg(status).toStdString()),
          m_status(status)
    {
    }
    int status() const { return m_status; }

private:
    int m_status;
};

// The connection, TLS or transfer failed (or the transfer time limit ran out) after the check.
class ContentTransferException : public ExchangeFailure {
public:
    explicit ContentTransferException(const QString &reason)
        : ExchangeFailure(QStringLiteral("Не удалось загрузить файл: %1").arg(reason).toStdString())
    {
    }
};

// A name from downloaded content that cannot be a path segment of a content address.
class InvalidContentNameException : public std::invalid_argument {
public:
    explicit InvalidContentNameException(const QString &name)
        : std::invalid_argument(QStringLiteral("Недопустимое имя файла: «%1»").arg(name).toStdString())
    {
    }
};

// A document address that is not a web address (another scheme, no host): nothing is fetched.
class InvalidDocumentAddressException : public std::invalid_argument {
public:
    explicit InvalidDocumentAddressException(const QString &address)
        : std::invalid_argument(QStringLiteral("Недопустимый адрес документа: «%1»").arg(address).toStdString())
    {
    }
};

} // namespace tavrimo
