/*
 * Applies a new list of cells by comparing it with the cells kept from the previous update.
 * Differing stretches of the common part go to replaceRows, and whatever lies beyond it goes to
 * replaceTail.
 */
#include "quiz/screens/quiz/question_numbers_model.h"

namespace tavrimo {
namespace {

QList<QVariantMap> rowsOf(QList<QuestionNumbersCellState>::const_iterator first,
                          QList<QuestionNumbersCellState>::const_iterator last)
{
    QList<QVariantMap> rows;
    rows.reserve(last - first);
    for (auto cell = first; cell != last; ++cell) {
        rows.append({{QStringLiteral("number"), cell->number},
                     {QStringLiteral("isCurrent"), cell->isCurrent},
                     {QStringLiteral("isEnabled"), cell->isEnabled},
                     {QStringLiteral("style"), toString(cell->style)}});
    }
    return rows;
}

} // namespace

// The role names must match the keys that rowsOf puts into each row.
QuestionNumbersModel::QuestionNumbersModel(QObject *parent)
    : RowListModel({"number", "isCurrent", "isEnabled", "style"}, parent)
{
}

void QuestionNumbersModel::update(const QList<QuestionNumbersCellState> &cells)
{
    const qsizetype kept = std::min(cells.size(), m_cells.size());
    qsizetype i = 0;
    while (i < kept) {
        if (cells[i] == m_cells[i]) {
            ++i;
            continue;
        }
        // If cells 2 and 3 of five differ, first is 2, i stops at 4 and two rows are replaced from
        // row 2.
        const qsizetype first = i;
        while (i < kept && !(cells[i] == m_cells[i]))
            ++i;
        replaceRows(first, rowsOf(cells.begin() + first, cells.begin() + i));
    }
    replaceTail(kept, rowsOf(cells.begin() + kept, cells.end()));
    // Stored last, because the comparisons above need the previous cells.
    m_cells = cells;
}

} // namespace tavrimo

#include "moc_question_numbers_model.cpp"
