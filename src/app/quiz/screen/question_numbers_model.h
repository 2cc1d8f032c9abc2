#pragma once

#include "quiz/screen/question_numbers_cell_state.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQmlIntegration>

namespace tavrimo {

// The numbered cells for the strip and the grid, with the roles number, isCurrent, isEnabled and
// style (its name). A new list tells the views only about the cells that differ, so an answer in
// a quiz of thousands of questions touches two or three delegates.
class QuestionNumbersModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the state holders")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { NumberRole = Qt::UserRole, IsCurrentRole, IsEnabledRole, StyleRole };

    explicit QuestionNumbersModel(QObject *parent = nullptr);

    void update(const QList<QuestionNumbersCellState> &cells);
    int count() const { return static_cast<int>(m_cells.size()); }
    const QList<QuestionNumbersCellState> &cells() const { return m_cells; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<QuestionNumbersCellState> m_cells;
};

} // namespace tavrimo
