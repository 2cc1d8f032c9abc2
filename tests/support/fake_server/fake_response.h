/*
 * Holds an answer as plain data, with factories for the common ones. They fill the struct by
 * position, so the order of status, content type, body and headers must stay in step with them.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <utility>

namespace testing_support {

// What a handler answers; the connection adds the status line and the length.
struct FakeResponse {
    int status = 200;
    QByteArray contentType = "application/octet-stream";
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers;

    static FakeResponse ok(QByteArray body, QByteArray contentType = "application/octet-stream")
    {
        return {200, std::move(contentType), std::move(body), {}};
    }
    static FakeResponse notFound() { return {404, "text/plain", "Not Found", {}}; }
    static FakeResponse methodNotAllowed() { return {405, "text/plain", "Method Not Allowed", {}}; }
    // An HTML page where a client may expect binary content, so its handling of both the status
    // and the foreign body can be tested.
    static FakeResponse serverErrorPage()
    {
        return {500,
                "text/html; charset=utf-8",
                "<!DOCTYPE html><html><head><title>500 Internal Server Error</title></head>"
                "<body><h1>Internal Server Error</h1></body></html>",
                {}};
    }
};

} // namespace testing_support
