#pragma once

namespace tavrimo {

// The colour scheme the user chose; stored by its position, so the order is fixed.
enum class AppAppearance { dark, light, system };

} // namespace tavrimo
