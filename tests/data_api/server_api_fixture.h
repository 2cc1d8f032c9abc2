#pragma once

#include "data/api/server_api_impl.h"
#include "data/device/app_info_provider_impl.h"
#include "data/device/auth_token_provider_impl.h"
#include "https_stub_server.h"
#include "in_memory_secure_storage.h"
#include "support/fake_server/api/fake_api_backend.h"

#include <gtest/gtest.h>
#include <memory>

namespace testing_support {

// ServerApiImpl wired to the fake API backend over HTTPS on 127.0.0.1, with the token store
// over an in-memory secure storage and a package-info plugin that answers "3.1.4".
class ServerApiFixture : public ::testing::Test {
protected:
    static constexpr char kDeviceId[] = "device-5b7c";
    static constexpr char kVersion[] = "3.1.4";
    static constexpr char kEmail[] = "doctor@example.ru";
    static constexpr char kPassword[] = "secret-1";

    static void SetUpTestSuite();

    ServerApiFixture();

    // A fresh client, e.g. with a shorter transfer time limit.
    std::unique_ptr<tavrimo::ServerApiImpl> makeApi(std::chrono::milliseconds transferTimeout);
    // Registers the standard account, logs it in on the backend and stores its token.
    QByteArray logIn();

    FakeApiBackend backend;
    HttpsStubServer server{[this](const ApiRequest &request) { return backend.handle(request); }};
    engine::BinaryMessenger messenger;
    InMemorySecureStorage storage{messenger};
    engine::MethodChannel packageInfo{QStringLiteral("tavrimo/package_info"), messenger};
    tavrimo::DeviceIdProviderImpl deviceIds;
    tavrimo::AppInfoProviderImpl appInfo{packageInfo};
    tavrimo::AuthTokenProviderImpl tokens{storage.channel()};
    QDate today{2026, 12, 1};
    std::unique_ptr<tavrimo::ServerApiImpl> api;
};

// The request body of an API request decoded as `Message`.
template <typename Message>
Message bodyOf(const ApiRequest &request)
{
    Message message;
    EXPECT_TRUE(message.ParseFromArray(request.body.constData(), int(request.body.size())));
    return message;
}

} // namespace testing_support
