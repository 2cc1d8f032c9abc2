#pragma once

#include "multicases/screens/lists/multi_case_cells.h"

#include <QAbstractListModel>
#include <QtQmlIntegration>

namespace tavrimo {

// A list of case cells for the views, each read whole as `modelData` (caseCellForView). A row's map is made when
// a view reads it: a topic of thousands of cases shows a dozen of them. A new list changes only the rows whose
// cells differ, compared as cells.
class CaseCellsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the state holders")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit CaseCellsModel(QObject *parent = nullptr);

    void update(const std::vector<SingleMultiCaseState> &cells);
    int count() const { return int(m_cells.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::vector<SingleMultiCaseState> m_cells;
};

} // namespace tavrimo
