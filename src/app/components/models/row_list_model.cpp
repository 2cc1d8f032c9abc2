/*
 * Compares a new list with the held one place by place, overwrites the rows that differ, then cuts
 * or extends the tail to the new length. Places are compared, not identities, so a row put in at
 * the front shows up as changes to the rows behind it.
 */
#include "components/models/row_list_model.h"

namespace tavrimo {

RowListModel::RowListModel(QList<QByteArray> roles, QObject *parent)
    : QAbstractListModel(parent),
      m_roles(std::move(roles))
{
}

void RowListModel::update(const QList<QVariantMap> &rows)
{
    // From [a, b, c] to [a, x], two places are shared: row 1 is replaced and row 2 removed.
    const qsizetype kept = std::min(rows.size(), m_rows.size());
    for (qsizetype i = 0; i < kept; ++i) {
        if (m_rows[i] != rows[i])
            replaceRows(i, {rows[i]});
    }
    replaceTail(kept, rows.mid(kept));
}

void RowListModel::replaceRows(qsizetype first, const QList<QVariantMap> &rows)
{
    if (rows.isEmpty())
        return;
    // The copy does not grow the list, so the range must already exist.
    std::copy(rows.begin(), rows.end(), m_rows.begin() + first);
    emit dataChanged(index(static_cast<int>(first)), index(static_cast<int>(first + rows.size() - 1)));
}

void RowListModel::replaceTail(qsizetype kept, const QList<QVariantMap> &tail)
{
    // Kept to compare at the end: a tail swapped for one of equal length leaves the count
    // unchanged and unannounced.
    const qsizetype before = m_rows.size();
    if (kept < before) {
        beginRemoveRows({}, static_cast<int>(kept), static_cast<int>(m_rows.size() - 1));
        m_rows.resize(kept);
        endRemoveRows();
    }
    if (!tail.isEmpty()) {
        beginInsertRows({}, static_cast<int>(kept), static_cast<int>(kept + tail.size() - 1));
        m_rows.append(tail);
        endInsertRows();
    }
    if (m_rows.size() != before)
        emit countChanged();
}

int RowListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant RowListModel::data(const QModelIndex &index, int role) const
{
    // Roles are numbered from Qt::UserRole in the order of m_roles; built-in roles such as
    // Qt::DisplayRole fall below zero and give nothing.
    const int column = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= m_rows.size() || column < 0 || column >= m_roles.size())
        return {};
    return m_rows[index.row()].value(QString::fromLatin1(m_roles[column]));
}

QHash<int, QByteArray> RowListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + i, m_roles[i]);
    return names;
}

} // namespace tavrimo

#include "moc_row_list_model.cpp"
