#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQmlIntegration>

namespace tavrimo {

// The rows [first, first + length) of a list model, with its roles, for a view that shows a model
// in pieces (a grid's row of cells, the window of a long grid that is made). A change of the source's rows
// in the slice changes those rows only; rows put in or taken out before the slice's end make it anew. A
// slice moved or resized over rows it already showed keeps them and puts in or takes out the others.
class RowSliceModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int first READ first WRITE setFirst NOTIFY firstChanged)
    Q_PROPERTY(int length READ length WRITE setLength NOTIFY lengthChanged)
public:
    explicit RowSliceModel(QObject *parent = nullptr);

    QAbstractItemModel *source() const { return m_source; }
    void setSource(QAbstractItemModel *source);
    int first() const { return m_first; }
    void setFirst(int first);
    int length() const { return m_length; }
    void setLength(int length);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void sourceChanged();
    void firstChanged();
    void lengthChanged();

private:
    int rowsAt(int first, int length) const;
    int shownRows() const;
    void sourceRowsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);
    void sourceRowsMoved(int from);
    void reshape(int first, int length);
    void remake();
    void remakeAt(int first);

    QPointer<QAbstractItemModel> m_source;
    QList<QMetaObject::Connection> m_connections;
    int m_first = 0;
    int m_length = 0;
    // The rows shown since the last change of shape.
    int m_rows = 0;
};

} // namespace tavrimo
