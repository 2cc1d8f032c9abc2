/*
 * Turns question cells into a list of string-keyed maps in the same order, so a view can read each
 * cell by key.
 */
#include "quiz/results/question_cells_for_views.h"

#include <QVariantMap>

namespace tavrimo {

QVariantList cellsForViews(const QList<QuestionNumbersCellState> &cells)
{
    QVariantList out;
    out.reserve(cells.size());
    // The style goes out as its enum position, so correctAnswered is 1; reordering the enum
    // changes what the view receives.
    for (const QuestionNumbersCellState &cell : cells)
        out.append(QVariantMap{{QStringLiteral("number"), cell.number},
                               {QStringLiteral("isCurrent"), cell.isCurrent},
                               {QStringLiteral("isEnabled"), cell.isEnabled},
                               {QStringLiteral("style"), static_cast<int>(cell.style)}});
    return out;
}

} // namespace tavrimo
