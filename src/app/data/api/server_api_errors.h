#pragma once

#include "common/exchange_failure.h"

#include <QNetworkReply>
#include <QString>
#include <stdexcept>

namespace tavrimo {

// The endpoint needs the user, but no token is stored; nothing was sent.
class NotAuthorizedServerApiError : public ExchangeFailure {
public:
    NotAuthorizedServerApiError();
};

// The server answered HTTP 401.
class TokenExpiredServerApiError : public ExchangeFailure {
public:
    TokenExpiredServerApiError();
};

// The server answered a status other than 200 and 401; `error` is the body as text.
class ServerApiCommonError : public ExchangeFailure {
public:
    ServerApiCommonError(int returnCode, QString error);

    int returnCode;
    QString error;
};

// No reply at all: name resolution, connection, TLS, a cut connection, a redirect that is
// not followed, or the transfer time limit.
class ServerApiTransportError : public ExchangeFailure {
public:
    ServerApiTransportError(QNetworkReply::NetworkError code, const QString &message);

    QNetworkReply::NetworkError code;
};

// A 200 reply whose body is not the expected message.
class ServerApiDecodeError : public std::runtime_error {
public:
    explicit ServerApiDecodeError(const std::string &messageName);
};

} // namespace tavrimo
