#pragma once

#include "components/models/row_list_model.h"
#include "quiz/screens/quiz/question_numbers_cell_state.h"

#include <QList>
#include <QtQmlIntegration>

namespace tavrimo {

// The numbered cells for the strip and the grid, with the roles number, isCurrent, isEnabled and
// style (its name). A new list tells the views only about the cells that differ, one change per run
// of them, so an answer in a quiz of thousands of questions touches two or three delegates.
// The base is named in full: the QML type registration resolves only a qualified one.
class QuestionNumbersModel : public tavrimo::RowListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the state holders")
public:
    explicit QuestionNumbersModel(QObject *parent = nullptr);

    void update(const QList<QuestionNumbersCellState> &cells);

private:
    // The cells as given: comparing them is far cheaper than comparing their rows.
    QList<QuestionNumbersCellState> m_cells;
};

} // namespace tavrimo
