#pragma once

#include <QAbstractListModel>
#include <QList>

namespace tavrimo {

class Route;

// The routes the navigator view draws, bottom first: the open ones and those still animating out.
class RouteListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles { RouteRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void append(Route *route);
    void remove(Route *route);

private:
    QList<Route *> m_routes;
};

} // namespace tavrimo
