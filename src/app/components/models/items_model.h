#pragma once

#include "common/state/state_holder.h"
#include "components/models/row_list_model.h"

#include <QVariantList>
#include <QtQmlIntegration>

namespace tavrimo {

// A list of items, each a map a delegate reads whole as `modelData` (the model's only role). A new list
// changes only the rows that differ: a change of one item touches one delegate, not every one. Views
// make one of their own for a list they compute (`list`).
// The base is named in full: the QML type registration resolves only a qualified one.
class ItemsModel : public tavrimo::RowListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList list READ items WRITE update)
public:
    explicit ItemsModel(QObject *parent = nullptr);

    void update(const QVariantList &items);
    // The item at `row`, for callers that look one up by its place.
    QVariantMap at(qsizetype row) const;
    QVariantList items() const;
};

// Keeps `model` equal to the list `make` gives of the holder's state, now and after every change of it.
template <typename Holder, typename Model, typename Maker, typename List>
void followInModel(Holder &holder, Model &model, List (Maker::*make)() const)
{
    model.update((holder.*make)());
    QObject::connect(&holder, &StateHolderBase::stateChanged, &model,
                     [&holder, &model, make] { model.update((holder.*make)()); });
}

} // namespace tavrimo
