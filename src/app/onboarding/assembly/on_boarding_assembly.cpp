/*
 * Connects the onboarding page to the app. The registered factory makes a cubit for each opened
 * route, and the cubit leaves through the navigation object, which goes back in the router or
 * opens the registration.
 */
#include "onboarding/assembly/on_boarding_assembly.h"

#include "app/routing/app_router.h"
#include "app/routing/page_factory_registry.h"
#include "onboarding/assembly/on_boarding_routes.h"

namespace tavrimo {

OnBoardingAssembly::OnBoardingAssembly(AppRouter &router, OpenPage openRegistration)
    : m_navigation(router, std::move(openRegistration))
{
}

void OnBoardingAssembly::OnBoardingNavigationImpl::closeOnBoarding()
{
    m_router.back();
}

QCoro::Task<bool> OnBoardingAssembly::OnBoardingNavigationImpl::openRegistration()
{
    auto registering = m_openRegistration({});
    const QVariant result = co_await std::move(registering);
    // Anything but a true of type bool, an empty result included, counts as not logged in.
    co_return result.metaType() == QMetaType::fromType<bool>() && result.toBool();
}

void OnBoardingAssembly::registerRoutes(PageFactoryRegistry &pages)
{
    pages.registerPage(on_boarding_routes::onBoarding, [this](const QVariant &, Route &route) {
        // Only its own buttons leave it.
        route.setPopsOnBackAction(false);
        // The route is the cubit's parent, so the cubit is deleted together with it.
        auto *cubit = new OnBoardingCubit(m_navigation, &route);
        return Page{QUrl(QStringLiteral("qrc:/Tavrimo/Onboarding/screens/OnBoardingPage.qml")),
                    {{QStringLiteral("cubit"), QVariant::fromValue<QObject *>(cubit)}}};
    });
}

} // namespace tavrimo
