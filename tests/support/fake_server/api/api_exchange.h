#pragma once

#include <QByteArray>
#include <QList>
#include <utility>

namespace testing_support {

// One API request as the fake server received it, headers in the order they arrived.
struct ApiRequest {
    QByteArray method;
    QByteArray path;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The first header of that name (case-insensitive), or a null array.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
    QByteArrayList headerNames() const;
};

struct ApiResponse {
    int status = 200;
    QByteArray body;
    QByteArray location; // sent as "Location" when not empty
    bool hang = false;   // never answer

    static ApiResponse ok(QByteArray body = {});
    static ApiResponse error(int status, QByteArray body = {});
    static ApiResponse garbage();
    static ApiResponse hanging();
    static ApiResponse redirect(QByteArray location);
};

} // namespace testing_support
