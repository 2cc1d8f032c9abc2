/*
 * Maps its row i to the source's row first + i and copies no data; it holds only the shape last
 * announced to its views, m_first and m_rows. That shape is kept apart from what the source has
 * now, because views must be told of each change from the old shape to the new. Source changes end
 * as dataChanged for the overlap or as a reset, while a moved or resized slice goes through
 * reshape().
 */
#include "components/models/row_slice_model.h"

#include <algorithm>

namespace tavrimo {

RowSliceModel::RowSliceModel(QObject *parent) : QAbstractListModel(parent) {}

void RowSliceModel::setSource(QAbstractItemModel *source)
{
    if (source == m_source)
        return;
    beginResetModel();
    for (const QMetaObject::Connection &connection : m_connections)
        disconnect(connection);
    m_connections.clear();
    m_source = source;
    if (source) {
        m_connections = {
            connect(source, &QAbstractItemModel::dataChanged, this, &RowSliceModel::sourceRowsChanged),
            connect(source, &QAbstractItemModel::rowsInserted, this,
                    [this](const QModelIndex &, int from, int) { sourceRowsMoved(from); }),
            connect(source, &QAbstractItemModel::rowsRemoved, this,
                    [this](const QModelIndex &, int from, int) { sourceRowsMoved(from); }),
            connect(source, &QAbstractItemModel::rowsMoved, this,
                    [this](const QModelIndex &, int from, int, const QModelIndex &, int to) {
                        // A move disturbs rows from the lower of its two ends on.
                        sourceRowsMoved(std::min(from, to));
                    }),
            connect(source, &QAbstractItemModel::modelReset, this, &RowSliceModel::remake),
            connect(source, &QAbstractItemModel::layoutChanged, this, &RowSliceModel::remake),
        };
    }
    m_rows = shownRows();
    endResetModel();
    emit sourceChanged();
}

void RowSliceModel::setFirst(int first)
{
    if (first == m_first)
        return;
    reshape(first, m_length);
    emit firstChanged();
}

void RowSliceModel::setLength(int length)
{
    if (length == m_length)
        return;
    reshape(m_first, length);
    emit lengthChanged();
}

// A slice that moves over rows it shared with its old place keeps them: a view scrolling through a long
// list by windows makes only the rows that come into the window.
void RowSliceModel::reshape(int first, int length)
{
    // With 100 source rows, moving a slice of 5 from 10 to 12 gives an old end of 15 and a new end
    // of 17: rows 0 and 1 are removed, then rows 3 and 4 inserted.
    const int oldFirst = m_first;
    const int oldEnd = m_first + m_rows;
    const int end = first + rowsAt(first, length);
    // Set before the branches because remakeAt() counts its rows by m_length.
    m_length = length;
    // With no row in common there is nothing to keep, so the slice is reset.
    if (!m_source || first < 0 || oldFirst < 0 || m_rows == 0 || end <= oldFirst || first >= oldEnd) {
        remakeAt(first);
        return;
    }
    // The front first, then the back.
    if (first > oldFirst) {
        beginRemoveRows({}, 0, first - oldFirst - 1);
        m_first = first;
        m_rows = oldEnd - first;
        endRemoveRows();
    } else if (first < oldFirst) {
        beginInsertRows({}, 0, oldFirst - first - 1);
        m_first = first;
        m_rows = oldEnd - first;
        endInsertRows();
    }
    // By now the slice starts at its new first row and still ends at oldEnd, so only the back
    // differs.
    if (end > oldEnd) {
        beginInsertRows({}, m_rows, end - first - 1);
        m_rows = end - first;
        endInsertRows();
    } else if (end < oldEnd) {
        beginRemoveRows({}, end - first, m_rows - 1);
        m_rows = end - first;
        endRemoveRows();
    }
}

int RowSliceModel::rowsAt(int first, int length) const
{
    if (!m_source || first < 0)
        return 0;
    // Of 10 source rows, a slice of 5 from 8 shows 2, and one from 12 shows none. A negative
    // length counts as 0, which also keeps the clamp's bounds in order.
    return std::clamp(m_source->rowCount() - first, 0, std::max(0, length));
}

int RowSliceModel::shownRows() const
{
    return rowsAt(m_first, m_length);
}

void RowSliceModel::sourceRowsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                      const QList<int> &roles)
{
    // Clips the change to the slice: for 5 rows from 10, source rows 8 to 12 become 0 to 2. A
    // change wholly outside leaves `from` above `to`.
    const int from = std::max(topLeft.row() - m_first, 0);
    const int to = std::min(bottomRight.row() - m_first, m_rows - 1);
    if (from <= to)
        emit dataChanged(index(from), index(to), roles);
}

void RowSliceModel::sourceRowsMoved(int from)
{
    // Rows after the slice leave it as it is, unless it was short of its length.
    if (from >= m_first + m_rows && shownRows() == m_rows)
        return;
    remake();
}

void RowSliceModel::remake()
{
    remakeAt(m_first);
}

void RowSliceModel::remakeAt(int first)
{
    beginResetModel();
    m_first = first;
    m_rows = shownRows();
    endResetModel();
}

int RowSliceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant RowSliceModel::data(const QModelIndex &index, int role) const
{
    if (!m_source || !index.isValid() || index.row() >= m_rows)
        return {};
    return m_source->data(m_source->index(m_first + index.row(), 0), role);
}

QHash<int, QByteArray> RowSliceModel::roleNames() const
{
    return m_source ? m_source->roleNames() : QHash<int, QByteArray>();
}

} // namespace tavrimo

#include "moc_row_slice_model.cpp"
