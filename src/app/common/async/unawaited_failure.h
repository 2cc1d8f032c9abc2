#pragma once

#include <QString>
#include <QVariantMap>

#include <exception>
#include <functional>

namespace tavrimo {

// Failures that no caller awaits (detached work, watched queries) would otherwise vanish: each one
// is written as a warning and handed to the sink, which start-up points at the crash reporter.
using UnawaitedFailureSink = std::function<void(const std::exception &error, const QVariantMap &context)>;

// Replaces the sink; an empty one only writes the warning.
void setUnawaitedFailureSink(UnawaitedFailureSink sink);
// `what` names the work that failed.
void reportUnawaitedFailure(const QString &what, const std::exception &error);

} // namespace tavrimo
