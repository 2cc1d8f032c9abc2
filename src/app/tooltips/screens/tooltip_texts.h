#pragma once

#include "tooltips/domain/show_tooltip_interactor.h"

#include <QString>

namespace tavrimo {

// The hint's text as rich text: paragraphs apart, the emphasised part semi-bold.
QString tooltipText(TavrimoTooltip tooltip);

} // namespace tavrimo
