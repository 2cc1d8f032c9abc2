#pragma once

#include "onboarding/screens/on_boarding_cubit.h"

namespace tavrimo {

class AppRouter;
class PageFactoryRegistry;

// The onboarding "/on_boarding_page". This platform never opens it at start.
class OnBoardingAssembly {
public:
    explicit OnBoardingAssembly(AppRouter &router);

    void registerRoutes(PageFactoryRegistry &pages);

private:
    class NavigationImpl final : public OnBoardingNavigation {
    public:
        explicit NavigationImpl(AppRouter &router) : m_router(router) {}
        void closeOnBoarding() override;
        QCoro::Task<bool> openRegistration() override;

    private:
        AppRouter &m_router;
    };

    NavigationImpl m_navigation;
};

} // namespace tavrimo
