/*
 * Checks when the onboarding closes itself, using a navigation that logs its calls and answers the
 * registration as told. Signing up opens the registration and closes the onboarding only if that
 * ends in a login; skipping closes it directly.
 */
#include "onboarding/screens/on_boarding_cubit.h"
#include "support/await.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace tavrimo::testing {
namespace {

struct RecordingOnBoardingNavigation final : OnBoardingNavigation {
    void closeOnBoarding() override { log.append(QStringLiteral("close")); }
    QCoro::Task<bool> openRegistration() override
    {
        log.append(QStringLiteral("registration"));
        co_return registrationLogsIn;
    }
    QStringList log;
    bool registrationLogsIn = false;
};

TEST(OnBoardingCubitTest, OnlyLaterOrASignUpThatLogsInCloseIt)
{
    const struct {
        bool logsIn;
        QStringList log;
    } cases[] = {{false, {"registration"}}, {true, {"registration", "close"}}};
    for (const auto &c : cases) {
        // A new navigation for each case, so the log holds only the calls of that case.
        RecordingOnBoardingNavigation navigation;
        navigation.registrationLogsIn = c.logsIn;
        OnBoardingCubit cubit(navigation);
        testing_support::await(cubit.startSignUp());
        EXPECT_EQ(navigation.log, c.log) << c.logsIn;
    }
    // Skipping must not pass through the registration, so "close" is the only entry.
    RecordingOnBoardingNavigation navigation;
    OnBoardingCubit cubit(navigation);
    cubit.skipOnBoarding();
    EXPECT_EQ(navigation.log, QStringList{"close"});
}

} // namespace
} // namespace tavrimo::testing
