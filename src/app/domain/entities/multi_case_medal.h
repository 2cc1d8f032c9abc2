#pragma once

namespace tavrimo {

// Stored by name; higher means later in this order.
enum class MultiCaseMedal { none, bronze, silver, gold };

} // namespace tavrimo
