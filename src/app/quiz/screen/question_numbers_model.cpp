/*
 * Keeps the question cells as a list model and brings it to a new list with as few signals as it
 * can, so a view need not rebuild every cell. An update first compares the rows both lists share,
 * then adds or removes rows at the end.
 */
#include "quiz/screen/question_numbers_model.h"

namespace tavrimo {

QuestionNumbersModel::QuestionNumbersModel(QObject *parent) : QAbstractListModel(parent) {}

void QuestionNumbersModel::update(const QList<QuestionNumbersCellState> &cells)
{
    const qsizetype kept = std::min(cells.size(), m_cells.size());
    qsizetype i = 0;
    // Moving the current mark from row 1 to row 2 gives one signal for rows 1 to 2; moving it from
    // row 1 to row 4 gives two.
    while (i < kept) {
        if (cells[i] == m_cells[i]) {
            ++i;
            continue;
        }
        // One signal for a run of changed cells.
        const qsizetype first = i;
        for (; i < kept && !(cells[i] == m_cells[i]); ++i)
            m_cells[i] = cells[i];
        emit dataChanged(index(static_cast<int>(first)), index(static_cast<int>(i - 1)));
    }
    if (cells.size() > m_cells.size()) {
        // The last row is inclusive: growing from 3 cells to 5 announces rows 3 to 4. The list may
        // change only between the begin and end calls.
        beginInsertRows({}, static_cast<int>(m_cells.size()), static_cast<int>(cells.size() - 1));
        m_cells.append(cells.mid(m_cells.size()));
        endInsertRows();
        // Sent after the rows are in place, so a listener that reads the count sees the new one;
        // an update of equal length does not send it.
        emit countChanged();
    } else if (cells.size() < m_cells.size()) {
        beginRemoveRows({}, static_cast<int>(cells.size()), static_cast<int>(m_cells.size() - 1));
        m_cells.resize(cells.size());
        endRemoveRows();
        emit countChanged();
    }
}

int QuestionNumbersModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_cells.size());
}

QVariant QuestionNumbersModel::data(const QModelIndex &index, int role) const
{
    // A row past the end gives an empty value instead of reading outside the list.
    if (!index.isValid() || index.row() >= m_cells.size())
        return {};
    const QuestionNumbersCellState &cell = m_cells[index.row()];
    switch (role) {
    case NumberRole:
        return cell.number;
    case IsCurrentRole:
        return cell.isCurrent;
    case IsEnabledRole:
        return cell.isEnabled;
    case StyleRole:
        return toString(cell.style);
    default:
        return {};
    }
}

QHash<int, QByteArray> QuestionNumbersModel::roleNames() const
{
    // Delegates read the cells by these names, so renaming one breaks the views that use it.
    return {{NumberRole, "number"}, {IsCurrentRole, "isCurrent"}, {IsEnabledRole, "isEnabled"}, {StyleRole, "style"}};
}

} // namespace tavrimo

#include "moc_question_numbers_model.cpp"
