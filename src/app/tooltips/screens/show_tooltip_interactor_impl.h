#pragma once

#include "tooltips/domain/show_tooltip_interactor.h"

namespace tavrimo {

class TooltipRouter;
class TooltipsRepository;

// A hint counts as shown before its dialog opens, so it never comes twice, even when the
// application stops while it is open.
class ShowTooltipInteractorImpl final : public ShowTooltipInteractor {
public:
    ShowTooltipInteractorImpl(TooltipRouter &router, TooltipsRepository &repository);

    QCoro::Task<> run(TavrimoTooltip tooltip) override;

private:
    TooltipRouter &m_router;
    TooltipsRepository &m_repository;
};

} // namespace tavrimo
