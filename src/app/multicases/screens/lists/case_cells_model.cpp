/*
 * Brings a list model's rows in line with a new vector of cells, position by position, and tells
 * attached views only what differs. An update first overwrites the rows both lists have, then
 * trims or appends the tail, and last reports a changed count. A row becomes a map only when
 * data() is asked for it.
 */
#include "multicases/screens/lists/case_cells_model.h"

namespace tavrimo {

CaseCellsModel::CaseCellsModel(QObject *parent) : QAbstractListModel(parent) {}

void CaseCellsModel::update(const std::vector<SingleMultiCaseState> &cells)
{
    const int before = count();
    const int kept = std::min(before, int(cells.size()));
    // One change per run of differing cells.
    int i = 0;
    while (i < kept) {
        if (cells[i] == m_cells[i]) {
            ++i;
            continue;
        }
        // With rows 2, 3 and 5 differing, the views hear of 2 to 3, then of 5 alone.
        const int first = i;
        for (; i < kept && !(cells[i] == m_cells[i]); ++i)
            m_cells[i] = cells[i];
        emit dataChanged(index(first), index(i - 1));
    }
    if (kept < before) {
        beginRemoveRows({}, kept, before - 1);
        m_cells.resize(kept);
        endRemoveRows();
    }
    if (kept < int(cells.size())) {
        beginInsertRows({}, kept, int(cells.size()) - 1);
        m_cells.insert(m_cells.end(), cells.begin() + kept, cells.end());
        endInsertRows();
    }
    if (count() != before)
        emit countChanged();
}

int CaseCellsModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row of this flat list, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant CaseCellsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count() || role != Qt::UserRole)
        return {};
    return caseCellForView(m_cells[size_t(index.row())]);
}

QHash<int, QByteArray> CaseCellsModel::roleNames() const
{
    return {{Qt::UserRole, "item"}};
}

} // namespace tavrimo

#include "moc_case_cells_model.cpp"
