#pragma once

namespace tavrimo {

// Makes the fonts shipped under :/assets/fonts available to every view; call once before loading views.
void loadBundledFonts();

} // namespace tavrimo
