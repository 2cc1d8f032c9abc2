#pragma once

#include "support/fake_server/api/api_exchange.h"
#include "support/fake_server/api/fake_accounts.h"

#include <QHash>
#include <QList>
#include <functional>
#include <google/protobuf/message_lite.h>

namespace testing_support {

// The API server's endpoints, independent of any transport: a request in, a response out.
// Every request must carry the common frame headers; endpoints that need the user answer 401
// without a known token. Account endpoints keep real state; the streak, exam and progress
// endpoints answer what a test put in with setReply (an empty message by default).
class FakeApiBackend {
public:
    FakeApiBackend();

    ApiResponse handle(const ApiRequest &request);

    FakeAccounts &accounts() { return m_accounts; }

    // The next request to `path` gets this answer instead of the endpoint's own.
    void respondNext(const QByteArray &path, ApiResponse response);
    void setReply(const QByteArray &path, const google::protobuf::MessageLite &reply);

    const QList<ApiRequest> &requests() const { return m_requests; }
    QList<ApiRequest> requestsTo(const QByteArray &path) const;

private:
    using Handler = std::function<ApiResponse(const ApiRequest &request)>;
    struct Endpoint {
        QByteArray method;
        bool needsToken = false;
        Handler handler;
    };

    void addEndpoint(const QByteArray &method, const QByteArray &path, bool needsToken, Handler handler);
    void addCannedEndpoint(const QByteArray &method, const QByteArray &path);
    void addAccountEndpoints();

    FakeAccounts m_accounts;
    QHash<QByteArray, Endpoint> m_endpoints;
    QHash<QByteArray, QByteArray> m_cannedReplies;
    QHash<QByteArray, QList<ApiResponse>> m_nextResponses;
    QList<ApiRequest> m_requests;
};

} // namespace testing_support
