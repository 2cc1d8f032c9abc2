#pragma once

#include "fake_request.h"
#include "fake_response.h"

#include <functional>
#include <vector>

namespace testing_support {

// Handlers registered by method and path prefix; the longest matching prefix wins, so a
// feature can mount "/tavrimo/" while another mounts "/devices/sync" on the same server.
class RequestRouter {
public:
    using Handler = std::function<FakeResponse(const FakeRequest &)>;

    void add(QByteArray method, QByteArray pathPrefix, Handler handler);

    // 404 when no prefix matches, 405 when one matches only under another method.
    FakeResponse route(const FakeRequest &request) const;

private:
    struct Route {
        QByteArray method;
        QByteArray prefix;
        Handler handler;
    };
    std::vector<Route> routes_;
};

} // namespace testing_support
