/*
 * Takes one hint from check to dialog: one already shown ends the coroutine at once, any other is
 * marked, then opened, and its result decides whether the rest are switched off.
 */
#include "tooltips/screens/show_tooltip_interactor_impl.h"

#include "tooltips/screens/tooltip_router.h"
#include "tooltips/screens/tooltips_repository.h"

namespace tavrimo {

ShowTooltipInteractorImpl::ShowTooltipInteractorImpl(TooltipRouter &router, TooltipsRepository &repository)
    : m_router(router),
      m_repository(repository)
{
}

QCoro::Task<> ShowTooltipInteractorImpl::run(TavrimoTooltip tooltip)
{
    // Taken before the first co_await, so nothing after a suspension reads the members through
    // this.
    TooltipsRepository &repository = m_repository;
    TooltipRouter &router = m_router;
    if (repository.isShown(tooltip))
        co_return;
    auto marking = repository.markAsShown(tooltip);
    co_await std::move(marking);
    auto showing = router.showTooltip(tooltip);
    const std::optional<TooltipResult> result = co_await std::move(showing);
    // An empty result compares unequal, so a dismissed dialog leaves later hints on.
    if (result == TooltipResult::skipNextTooltips) {
        auto disabling = repository.disableAllTooltips();
        co_await std::move(disabling);
    }
}

} // namespace tavrimo
