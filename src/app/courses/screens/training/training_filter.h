#pragma once

#include <QString>

namespace tavrimo {

// The completed-state filter of the large blocks and themes views, in chip order.
enum class TrainingFilter { all, completed, notCompleted };

bool passesFilter(TrainingFilter filter, bool isCompleted);
// The names QML uses: "all", "completed", "notCompleted".
QString filterName(TrainingFilter filter);
// Anything unknown reads as `all`.
TrainingFilter filterFromName(const QString &name);

} // namespace tavrimo
