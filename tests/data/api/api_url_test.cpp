/*
 * Checks how a host with a port and a path become an https URL, from a table of paths and their
 * fully encoded results. A leading slash makes no difference, and slashes inside the path go on
 * separating segments.
 */
#include "data/api/api_url.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace {

struct UrlCase {
    const char *path;
    const char *url;
};

// GoogleTest finds this by argument type and prints the path in place of the struct's raw bytes.
void PrintTo(const UrlCase &c, std::ostream *os)
{
    *os << c.path;
}

class ApiUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(ApiUrlTest, BuildsHttpsUrlWithEncodedSegments)
{
    const UrlCase &c = GetParam();
    EXPECT_EQ(
        tavrimo::apiUrl(QStringLiteral("api.example:8443"), QString::fromUtf8(c.path)).toString(QUrl::FullyEncoded),
        QString::fromLatin1(c.url));
}

// Encoding ? as %3F and # as %23 keeps them in the path, where they would otherwise begin a query
// or fragment. Cyrillic letters become percent-encoded UTF-8, two bytes each.
INSTANTIATE_TEST_SUITE_P(Paths, ApiUrlTest,
                         ::testing::Values(UrlCase{"checkToken", "https://api.example:8443/checkToken"},
                                           UrlCase{"/checkToken", "https://api.example:8443/checkToken"},
                                           UrlCase{"/restorePassword/start",
                                                   "https://api.example:8443/restorePassword/start"},
                                           UrlCase{"quiz_streak/status", "https://api.example:8443/quiz_streak/status"},
                                           UrlCase{"a b/c?d#e", "https://api.example:8443/a%20b/c%3Fd%23e"},
                                           UrlCase{"курс/1", "https://api.example:8443/%D0%BA%D1%83%D1%80%D1%81/1"}),
                         [](const auto &info) { return testing_support::caseName(info.param.path); });

} // namespace
