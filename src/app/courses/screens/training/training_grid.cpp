/*
 * Works out column counts and card positions from widths in pixels.
 */
#include "courses/screens/training/training_grid.h"

#include <algorithm>
#include <cmath>

namespace tavrimo {

int TrainingGrid::circleColumns(qreal viewWidth)
{
    // A width of 360 leaves 344, which holds 4 circles; a view too narrow for one still gets 1.
    return std::max(1, int(std::floor((viewWidth - circleGridInsets) / circleCellWidth)));
}

int TrainingGrid::cardColumns(qreal gridWidth, int cardCount)
{
    // The last card needs no gap after it, so one gap is added to the width: 580 gives 600 / 200 =
    // 3.
    const int fitting = int(std::floor((gridWidth + cardGap) / (cardWidth + cardGap)));
    return std::clamp(fitting, 1, std::max(1, cardCount));
}

qreal TrainingGrid::cardX(int column, int rowLength, int columns, qreal gridWidth)
{
    // At 640 px and 3 columns the cards stand at 0, 230 and 460, the last ending at the edge.
    // Requiring more than one column keeps the divisor above 0.
    if (rowLength == columns && columns > 1)
        return column * std::max(0.0, gridWidth - cardWidth) / (columns - 1);
    return column * (cardWidth + cardGap);
}

} // namespace tavrimo

#include "moc_training_grid.cpp"
