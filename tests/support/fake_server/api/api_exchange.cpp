/*
 * Looks up headers of a received request and builds the replies a test can choose: success, error,
 * unparsable body, silence or redirect.
 */
#include "support/fake_server/api/api_exchange.h"

namespace testing_support {

QByteArray ApiRequest::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    // A header sent with an empty value also looks empty here; hasHeader tells the two cases
    // apart.
    return {};
}

bool ApiRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QByteArrayList ApiRequest::headerNames() const
{
    QByteArrayList names;
    for (const auto &entry : headers)
        names.append(entry.first);
    return names;
}

ApiResponse ApiResponse::ok(QByteArray body)
{
    return {200, std::move(body), {}, false};
}

ApiResponse ApiResponse::error(int status, QByteArray body)
{
    return {status, std::move(body), {}, false};
}

ApiResponse ApiResponse::garbage()
{
    // A truncated length-delimited field: no message parses from it.
    return ok(QByteArray::fromHex("0affff"));
}

ApiResponse ApiResponse::hanging()
{
    // The hang flag decides; the status is only a filler, since no answer is sent.
    return {200, {}, {}, true};
}

ApiResponse ApiResponse::redirect(QByteArray location)
{
    // The target travels in the location field, and the body stays empty.
    return {302, {}, std::move(location), false};
}

} // namespace testing_support
