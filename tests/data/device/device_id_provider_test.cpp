/*
 * Checks a device id provider whose platform lookup is passed in as a coroutine. The parameterised
 * test has the lookup give an id, nothing or an exception, and calls the provider three times to
 * show that the first outcome is kept. The other test holds a lookup open to show that overlapping
 * calls share it.
 */
#include "common/reactive/event_subject.h"
#include "common/reactive/first_value.h"
#include "data/device/device_id_provider_impl.h"
#include "support/await.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using tavrimo::DeviceIdProviderImpl;
using testing_support::await;

enum class PlatformAnswer { id, none, failure };

struct DeviceIdCase {
    const char *name;
    PlatformAnswer answer;
    // For both none and failure this is the same fixed text, so callers get a string and no
    // exception.
    const char *expected;
};

class DeviceIdProviderTest : public ::testing::TestWithParam<DeviceIdCase> {};

TEST_P(DeviceIdProviderTest, AsksThePlatformOnceAndKeepsWhateverItGot)
{
    int asked = 0;
    const PlatformAnswer answer = GetParam().answer;
    // Being a coroutine, it delivers the exception when the provider awaits the task, not at the
    // call itself.
    DeviceIdProviderImpl provider([&asked, answer]() -> QCoro::Task<std::optional<QString>> {
        ++asked;
        if (answer == PlatformAnswer::failure)
            throw std::runtime_error("no plugin");
        co_return answer == PlatformAnswer::id ? std::optional<QString>(QStringLiteral("5b7c-uuid")) : std::nullopt;
    });

    for (int call = 0; call < 3; ++call)
        EXPECT_EQ(await(provider.getDeviceId()), QString::fromLatin1(GetParam().expected)) << "call " << call;
    // Holds for the failure too: a lookup that threw is not tried again.
    EXPECT_EQ(asked, 1);
}

TEST(DeviceIdProviderConcurrencyTest, CallsMadeWhileThePlatformAnswersShareItsAnswer)
{
    int asked = 0;
    tavrimo::EventSubject<QString> platform;
    DeviceIdProviderImpl provider([&]() -> QCoro::Task<std::optional<QString>> {
        ++asked;
        auto waiting = tavrimo::firstValue(platform.stream());
        const QString id = co_await std::move(waiting);
        co_return id;
    });
    auto first = provider.getDeviceId();
    auto second = provider.getDeviceId();
    // Answers only after both calls were made, so the second one arrives while the first lookup is
    // still suspended.
    platform.add(QStringLiteral("5b7c-uuid"));
    EXPECT_EQ(await(std::move(first)), "5b7c-uuid");
    EXPECT_EQ(await(std::move(second)), "5b7c-uuid");
    EXPECT_EQ(asked, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, DeviceIdProviderTest,
                         ::testing::Values(DeviceIdCase{"id", PlatformAnswer::id, "5b7c-uuid"},
                                           DeviceIdCase{"none", PlatformAnswer::none, "undefined_device_id_macos"},
                                           DeviceIdCase{"failure", PlatformAnswer::failure,
                                                        "undefined_device_id_macos"}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
