/*
 * Builds the texts of the exceptions that report failed server calls; a status code or network
 * error also stays in a field, so callers need not parse the text.
 */
#include "data/api/server_api_errors.h"

namespace tavrimo {

NotAuthorizedServerApiError::NotAuthorizedServerApiError() : ExchangeFailure("NotAuthorizedServerApiError") {}

TokenExpiredServerApiError::TokenExpiredServerApiError() : ExchangeFailure("TokenExpiredServerApiError") {}

// Status 503 with the body "busy" reads "Error: busy, return code: 503". The base is built first,
// before `error` is moved from.
ServerApiCommonError::ServerApiCommonError(int returnCode, QString error)
    : ExchangeFailure(QStringLiteral("Error: %1, return code: %2").arg(error).arg(returnCode).toStdString()),
      returnCode(returnCode),
      error(std::move(error))
{
}

ServerApiTransportError::ServerApiTransportError(QNetworkReply::NetworkError code, const QString &message)
    : ExchangeFailure(message.toStdString()),
      code(code)
{
}

ServerApiDecodeError::ServerApiDecodeError(const std::string &messageName)
    : std::runtime_error("Reply is not a valid " + messageName)
{
}

} // namespace tavrimo
