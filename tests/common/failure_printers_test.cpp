/*
 * Checks the text GoogleTest prints for values of several kinds: a test-case struct, enums, a
 * `QString` and a push token record. Each check compares `PrintToString` with the exact expected
 * text.
 */
#include "components/navigation/route.h"
#include "domain/entities/device_push_token_info.h"

#include <gtest/gtest.h>

#include <QString>

// What a failed check writes of its values: text a reader can match against the test, never raw bytes.

namespace {

// Prints as its quoted `name` alone; the width of 640 does not appear.
struct ShortCase {
    const char *name;
    int width = 0;
};

// Prints as a number, so `dark`, the second enumerator, comes out as 1.
enum class Shade { light, dark };

TEST(FailurePrinters, ValuesPrintAsTheirMeaningNotTheirBytes)
{
    using tavrimo::DevicePushTokenInfo;
    using tavrimo::DevicePushTokenProvider;
    EXPECT_EQ(testing::PrintToString(ShortCase{"узкое окно", 640}), "\"узкое окно\"");
    EXPECT_EQ(testing::PrintToString(DevicePushTokenProvider::notAllowed), "DevicePushTokenProvider.notAllowed");
    EXPECT_EQ(testing::PrintToString(tavrimo::Route::Kind::HeroDialog), "HeroDialog");
    EXPECT_EQ(testing::PrintToString(Shade::dark), "1");
    EXPECT_EQ(testing::PrintToString(QString("ЧСС < 60")), "\"ЧСС < 60\"");
    EXPECT_EQ(testing::PrintToString(DevicePushTokenInfo{QString("abc"), DevicePushTokenProvider::appStore}),
              "{token \"abc\", provider DevicePushTokenProvider.appStore}");
    EXPECT_EQ(testing::PrintToString(DevicePushTokenInfo{std::nullopt, DevicePushTokenProvider::notAllowed}),
              "{token none, provider DevicePushTokenProvider.notAllowed}");
}

} // namespace
