/*
 * Wraps each element in a one-key map on the way in and unwraps it on the way out, leaving the
 * comparison of rows and the change signals to the base model.
 */
#include "components/models/items_model.h"

namespace tavrimo {
namespace {

const QString kItemRole = QStringLiteral("item");

} // namespace

ItemsModel::ItemsModel(QObject *parent) : RowListModel({"item"}, parent) {}

void ItemsModel::update(const QVariantList &items)
{
    QList<QVariantMap> rows;
    rows.reserve(items.size());
    for (const QVariant &item : items)
        rows.append({{kItemRole, item}});
    RowListModel::update(rows);
}

QVariantMap ItemsModel::at(qsizetype row) const
{
    // A row out of range gives an empty map.
    return row >= 0 && row < rows().size() ? rows().at(row).value(kItemRole).toMap() : QVariantMap();
}

QVariantList ItemsModel::items() const
{
    QVariantList items;
    items.reserve(rows().size());
    for (const QVariantMap &row : rows())
        items.append(row.value(kItemRole));
    return items;
}

} // namespace tavrimo

#include "moc_items_model.cpp"
