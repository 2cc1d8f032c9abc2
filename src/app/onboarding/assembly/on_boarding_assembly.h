/*
 * Declares the object that registers the onboarding page and carries out its navigation, keeping
 * the cubit unaware of the router and of the registration page.
 */
#pragma once

#include "app/routing/page_opener.h"
#include "onboarding/screens/on_boarding_cubit.h"

namespace tavrimo {

class AppRouter;
class PageFactoryRegistry;

// The onboarding "/on_boarding_page". This platform never opens it at start.
class OnBoardingAssembly {
public:
    // Registration is the account's page.
    OnBoardingAssembly(AppRouter &router, OpenPage openRegistration);

    // The registered factory keeps this object's address, so it must not be moved or destroyed
    // while the registry can still call it.
    void registerRoutes(PageFactoryRegistry &pages);

private:
    class OnBoardingNavigationImpl final : public OnBoardingNavigation {
    public:
        OnBoardingNavigationImpl(AppRouter &router, OpenPage openRegistration)
            : m_router(router),
              m_openRegistration(std::move(openRegistration))
        {
        }
        void closeOnBoarding() override;
        QCoro::Task<bool> openRegistration() override;

    private:
        AppRouter &m_router;
        OpenPage m_openRegistration;
    };

    // Open onboarding cubits refer to this very member.
    OnBoardingNavigationImpl m_navigation;
};

} // namespace tavrimo
