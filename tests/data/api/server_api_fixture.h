#pragma once

#include "data/api/server_api_impl.h"
#include "data/device/app_info_provider_impl.h"
#include "data/device/auth_token_provider_impl.h"
#include "data/web/trusted_roots.h"
#include "fake_server/api/fake_api_backend.h"
#include "fake_server/fake_server.h"
#include "support/folder_token_entry.h"
#include "support/in_memory_secure_storage.h"

#include <gtest/gtest.h>
#include <memory>

namespace testing_support {

// ServerApiImpl against the fake server with the API endpoints mounted, trusted like the
// shipped certificate; the token store runs over an in-memory secure storage and the
// package-info plugin answers version "3.1.4".
class ServerApiFixture : public ::testing::Test {
protected:
    static constexpr char kDeviceId[] = "device-5b7c";
    static constexpr char kVersion[] = "3.1.4";
    // The canned account that logs in (user 42, two devices).
    static constexpr char kEmail[] = "doctor@example.ru";
    static constexpr const char *kPassword = FakeAccounts::kCannedPassword;

    static const TestCertificateAuthority &authority();

    ServerApiFixture();

    // A client of another host, or with another transfer time limit.
    std::unique_ptr<tavrimo::ServerApiImpl> makeApi(QString host, std::chrono::milliseconds transferTimeout);
    // A client of the fake server with other limits.
    std::unique_ptr<tavrimo::ServerApiImpl> makeApi(tavrimo::ApiRequestFrame::Settings settings);
    // Logs the canned account in on the backend and stores its token.
    QByteArray logIn();
    QList<FakeRequest> requestsTo(const QByteArray &path) const;

    FakeApiBackend backend;
    FakeServer server{authority()};
    const tavrimo::TrustedRoots trustedRoots{trustingAuthority(authority().certificate())};
    engine::BinaryMessenger messenger;
    InMemorySecureStorage storage{messenger};
    engine::MethodChannel packageInfo{QStringLiteral("tavrimo/package_info"), messenger};
    tavrimo::DeviceIdProviderImpl deviceIds;
    tavrimo::AppInfoProviderImpl appInfo{packageInfo};
    FolderTokenEntry tokenEntry;
    tavrimo::AuthTokenProviderImpl tokens{storage.channel(), tokenEntry};
    QDate today{2026, 12, 1};
    std::unique_ptr<tavrimo::ServerApiImpl> api;
};

// The body of an API request decoded as `Message`.
template <typename Message>
Message bodyOf(const FakeRequest &request)
{
    Message message;
    EXPECT_TRUE(message.ParseFromArray(request.body.constData(), int(request.body.size())));
    return message;
}

} // namespace testing_support
