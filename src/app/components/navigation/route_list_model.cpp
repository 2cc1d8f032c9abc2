/*
 * Presents route pointers to a view as a flat list with a single role, bracketing each change with
 * the begin and end calls that keep attached views in step. It deletes no route, so one must be
 * removed here before it is destroyed.
 */
#include "components/navigation/route_list_model.h"

#include "components/navigation/route.h"

namespace tavrimo {

int RouteListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_routes.size());
}

QVariant RouteListModel::data(const QModelIndex &index, int role) const
{
    if (role != RouteRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return QVariant::fromValue(static_cast<QObject *>(m_routes.at(index.row())));
}

QHash<int, QByteArray> RouteListModel::roleNames() const
{
    return {{RouteRole, QByteArrayLiteral("route")}};
}

void RouteListModel::append(Route *route)
{
    const int row = int(m_routes.size());
    beginInsertRows({}, row, row);
    m_routes.append(route);
    endInsertRows();
}

void RouteListModel::remove(Route *route)
{
    const int row = int(m_routes.indexOf(route));
    // A route that is not listed is ignored, without any row signal.
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_routes.removeAt(row);
    endRemoveRows();
}

} // namespace tavrimo

#include "moc_route_list_model.cpp"
