#pragma once

namespace tavrimo {

// The family every text falls back to, bundled with the application.
inline constexpr const char *applicationFontFamily = "Roboto";

// Makes the fonts shipped under :/assets/fonts available to every view and sets the application font to
// Roboto, so texts without a family of their own match the rest; call once before loading views.
void loadBundledFonts();

} // namespace tavrimo
