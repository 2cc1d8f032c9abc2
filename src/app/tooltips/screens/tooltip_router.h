#pragma once

#include <QCoroTask>
#include <optional>

#include "tooltips/domain/show_tooltip_interactor.h"

namespace tavrimo {

enum class TooltipResult { hidden, skipNextTooltips };

// Opens the hint dialog; the composition root answers.
class TooltipRouter {
public:
    virtual ~TooltipRouter() = default;
    // How the dialog was closed; none when it was dismissed outside its buttons.
    virtual QCoro::Task<std::optional<TooltipResult>> showTooltip(TavrimoTooltip tooltip) = 0;
};

} // namespace tavrimo
