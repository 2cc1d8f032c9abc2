#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>
#include <QtQmlIntegration>

namespace tavrimo {

// A list of rows for QML views, each row a map whose keys are the roles. A new list changes only
// the rows that differ, so views keep their delegates and scroll position.
class RowListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the state holders")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    RowListModel(QList<QByteArray> roles, QObject *parent = nullptr);

    void update(const QList<QVariantMap> &rows);
    int count() const { return static_cast<int>(m_rows.size()); }
    const QList<QVariantMap> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

protected:
    // Replaces the rows from `first` on with `rows`, all within the list, as one change.
    void replaceRows(qsizetype first, const QList<QVariantMap> &rows);
    // Keeps the first `kept` rows and puts `tail` after them.
    void replaceTail(qsizetype kept, const QList<QVariantMap> &tail);

private:
    QList<QByteArray> m_roles;
    QList<QVariantMap> m_rows;
};

} // namespace tavrimo
