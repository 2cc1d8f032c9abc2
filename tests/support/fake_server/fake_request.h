#pragma once

#include <QByteArray>
#include <QMap>

namespace testing_support {

// One HTTP request as the fake server received it.
struct FakeRequest {
    QByteArray method;
    QByteArray path; // as sent, still percent-encoded, without the query
    QByteArray query; // the text after "?", empty when none
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;

    QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
};

} // namespace testing_support
