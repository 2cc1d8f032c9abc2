#pragma once

#include "common/time/system_timer_source.h"
#include "data/web/app_settings.h"
#include "data/web/network.h"
#include "data/web/trusted_roots.h"
#include "data/web/web_service.h"
#include "fake_server/fake_server.h"
#include "fake_server/standard_content.h"

#include <gtest/gtest.h>

namespace testing_support {

// A fake content storage with the standard content, trusted like the shipped certificate, and a
// downloader pointed at it. Tests change `content` or switch faults on `server`.
class ContentServerTest : public ::testing::Test {
protected:
    static const TestCertificateAuthority &authority()
    {
        static const TestCertificateAuthority ca = TestCertificateAuthority::generate();
        return ca;
    }
    static tavrimo::Network::HostLookup offlineLookup()
    {
        return [](QString) -> QCoro::Task<QHostInfo> {
            QHostInfo info;
            info.setError(QHostInfo::HostNotFound);
            co_return info;
        };
    }

    std::shared_ptr<ContentStore> content = standardContent();
    FakeServer server{authority()};
    tavrimo::AppSettings settings{startServer()};
    tavrimo::SystemTimerSource timers;
    tavrimo::Network network{settings, timers};
    const tavrimo::TrustedRoots trustedRoots{trustingAuthority(authority().certificate())};
    // Only a safety net: the stall tests make impatient services of their own. A sound transfer may pause
    // for seconds on a loaded machine under the sanitizers.
    tavrimo::WebService webService{settings, network, trustedRoots, std::chrono::seconds(15)};

private:
    QString startServer()
    {
        mountContent(server, content);
        server.listen();
        return server.hostAndPort();
    }
};

} // namespace testing_support
