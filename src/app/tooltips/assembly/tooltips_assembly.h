#pragma once

#include "tooltips/screens/show_tooltip_interactor_impl.h"
#include "tooltips/screens/tooltip_router.h"
#include "tooltips/screens/tooltips_repository.h"

#include <memory>

namespace tavrimo {

class AppRouter;
class KeyValueBox;
class PageFactoryRegistry;

// The one-time hints: whether each was shown, in the box "tooltips", and their dialog "tooltip_dialog".
class TooltipsAssembly {
public:
    struct Dependencies {
        AppRouter &router;
        KeyValueBox &tooltipsBox;
    };

    explicit TooltipsAssembly(Dependencies dependencies);

    // What the screens and use cases that offer hints ask through.
    std::shared_ptr<ShowTooltipInteractor> showTooltip() const { return m_showTooltip; }
    void registerRoutes(PageFactoryRegistry &pages);

private:
    class TooltipRouterImpl final : public TooltipRouter {
    public:
        explicit TooltipRouterImpl(AppRouter &router) : m_router(router) {}
        QCoro::Task<std::optional<TooltipResult>> showTooltip(TavrimoTooltip tooltip) override;

    private:
        AppRouter &m_router;
    };

    AppRouter &m_router;
    TooltipsRepositoryImpl m_repository;
    TooltipRouterImpl m_tooltipRouter;
    std::shared_ptr<ShowTooltipInteractor> m_showTooltip;
};

} // namespace tavrimo
