#pragma once

#include <QAbstractItemModel>
#include <QVariantList>

namespace testing_support {

// The rows of a one-role list model (a holder's cells, each read whole by its view), as the view reads them.
inline QVariantList modelRows(const QAbstractItemModel &model)
{
    QVariantList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << model.data(model.index(row, 0), Qt::UserRole);
    return rows;
}

} // namespace testing_support
