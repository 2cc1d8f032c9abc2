/*
 * Converts question cells into rows for a generic list model and creates that model empty. The
 * model's roles and the rows' keys are the same four names, which is what lets a view find the
 * values.
 */
#include "quiz/screen/question_numbers_cell_state.h"

#include "components/models/row_list_model.h"

namespace tavrimo {

QString toString(QuestionNumberStyle style)
{
    switch (style) {
    case QuestionNumberStyle::empty:
        return QStringLiteral("empty");
    case QuestionNumberStyle::correctAnswered:
        return QStringLiteral("correctAnswered");
    case QuestionNumberStyle::incorrectAnswered:
        return QStringLiteral("incorrectAnswered");
    case QuestionNumberStyle::unknownResult:
        return QStringLiteral("unknownResult");
    }
    // No default case above, so a compiler can warn when a new style has no name; a value outside
    // the enum gives a null string.
    return {};
}

namespace {

QList<QByteArray> cellRoles()
{
    // These names must match the keys in cellRows; a name changed in one place only would leave
    // its role without a value.
    return {"number", "isCurrent", "isEnabled", "style"};
}

} // namespace

QList<QVariantMap> cellRows(const QList<QuestionNumbersCellState> &cells)
{
    QList<QVariantMap> rows;
    rows.reserve(cells.size());
    for (const QuestionNumbersCellState &cell : cells) {
        // The style is written as its name, unlike cellsForViews, which writes its number.
        rows.append({{QStringLiteral("number"), cell.number},
                     {QStringLiteral("isCurrent"), cell.isCurrent},
                     {QStringLiteral("isEnabled"), cell.isEnabled},
                     {QStringLiteral("style"), toString(cell.style)}});
    }
    return rows;
}

RowListModel *newCellsModel(QObject *parent)
{
    // The parent deletes the model; with a null parent the caller has to.
    return new RowListModel(cellRoles(), parent);
}

} // namespace tavrimo
