#pragma once

#include "courses/screens/packs/question_cells.h"

#include <QAbstractListModel>
#include <QtQmlIntegration>

namespace tavrimo {

// The cards of a question list for a QML list view. A card's map is made only when the view asks
// for it, so a list of twenty thousand questions costs only the cards on screen.
class QuestionCellsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a state holder")
public:
    enum Role { QuestionStateRole = Qt::UserRole + 1 };

    explicit QuestionCellsModel(QObject *parent = nullptr);

    // The same questions in the same order with a few cards changed (a star set) change only those
    // rows, so the list keeps its place; any other list replaces every row and is told by `replaced`.
    void setCells(QuestionCells cells);
    const QuestionCells &cells() const { return m_cells; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    // Another list stands in the rows: a view shows it from its start.
    void replaced();

private:
    void replaceAll(QuestionCells cells);

    QuestionCells m_cells = std::make_shared<const std::vector<QuestionWidgetState>>();
};

} // namespace tavrimo
