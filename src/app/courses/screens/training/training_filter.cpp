/*
 * Decides whether a pack passes the completed-state filter and converts the filter to and from its
 * name.
 */
#include "courses/screens/training/training_filter.h"

namespace tavrimo {

bool passesFilter(TrainingFilter filter, bool isCompleted)
{
    switch (filter) {
    case TrainingFilter::completed:
        return isCompleted;
    case TrainingFilter::notCompleted:
        return !isCompleted;
    // Leaves the switch for the shared return, so completed and uncompleted packs both pass.
    case TrainingFilter::all:
        break;
    }
    return true;
}

QString filterName(TrainingFilter filter)
{
    switch (filter) {
    case TrainingFilter::completed:
        return QStringLiteral("completed");
    case TrainingFilter::notCompleted:
        return QStringLiteral("notCompleted");
    case TrainingFilter::all:
        break;
    }
    return QStringLiteral("all");
}

TrainingFilter filterFromName(const QString &name)
{
    // Comparing with filterName() keeps both directions in agreement. The match is exact, so
    // "Completed" falls through to all.
    for (const TrainingFilter filter : {TrainingFilter::completed, TrainingFilter::notCompleted}) {
        if (filterName(filter) == name)
            return filter;
    }
    return TrainingFilter::all;
}

} // namespace tavrimo
