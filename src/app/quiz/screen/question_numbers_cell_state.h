#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

class QObject;

namespace tavrimo {

enum class QuestionNumberStyle { empty, correctAnswered, incorrectAnswered, unknownResult };

// One numbered cell of the question strip and grid (the quiz page and the results).
struct QuestionNumbersCellState {
    // The question's position in the quiz, from 1.
    int number = 0;
    bool isCurrent = false;
    // A tap on the cell selects the question.
    bool isEnabled = false;
    QuestionNumberStyle style = QuestionNumberStyle::empty;

    bool operator==(const QuestionNumbersCellState &) const = default;
};

class RowListModel;

QString toString(QuestionNumberStyle style);

// The rows a cells model holds: number, isCurrent, isEnabled, style (its name).
QList<QVariantMap> cellRows(const QList<QuestionNumbersCellState> &cells);
// An empty model with the roles of `cellRows`, the one the numbers grid view reads.
RowListModel *newCellsModel(QObject *parent);

} // namespace tavrimo
