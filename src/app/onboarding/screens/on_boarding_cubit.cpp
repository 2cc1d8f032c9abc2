/*
 * Turns the onboarding's buttons into navigation: skipping closes it at once, while signing up
 * waits for the registration and closes it only after a login.
 */
#include "onboarding/screens/on_boarding_cubit.h"

#include "common/async/run_detached.h"

#include <QPointer>

namespace tavrimo {

OnBoardingCubit::OnBoardingCubit(OnBoardingNavigation &navigation, QObject *parent)
    : QObject(parent),
      m_navigation(navigation)
{
}

void OnBoardingCubit::skipOnBoarding()
{
    m_navigation.closeOnBoarding();
}

QCoro::Task<> OnBoardingCubit::startSignUp()
{
    // The cubit may be deleted during the registration; then there is no onboarding left to close.
    QPointer<OnBoardingCubit> self(this);
    OnBoardingNavigation &navigation = m_navigation;
    auto registering = navigation.openRegistration();
    const bool loggedIn = co_await std::move(registering);
    // Backing out of the registration leaves the onboarding on its last page.
    if (loggedIn && self)
        navigation.closeOnBoarding();
}

void OnBoardingCubit::signUpTapped()
{
    runDetached(startSignUp(), QStringLiteral("sign-up from the onboarding"));
}

} // namespace tavrimo

#include "moc_on_boarding_cubit.cpp"
