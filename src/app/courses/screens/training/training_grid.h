#pragma once

#include <QObject>
#include <QtQmlIntegration>

namespace tavrimo {

// The grid rules of the blocks views. Both grids always have at least one column.
class TrainingGrid : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr qreal circleCellWidth = 86; // a 70-px circle with 8 px on each side
    static constexpr qreal circleGridInsets = 16; // the grid is inset 8 px left and right
    static constexpr qreal cardWidth = 180;
    static constexpr qreal cardGap = 20;

    using QObject::QObject;

    // Circles of the small layout across the whole view's width.
    Q_INVOKABLE static int circleColumns(qreal viewWidth);
    // Cards of the large layout across the grid's width, never more than there are cards.
    Q_INVOKABLE static int cardColumns(qreal gridWidth, int cardCount);
    // Where a card stands in its row: a full row of several cards spreads over the width, any
    // other row packs its cards from the start, 20 px apart.
    Q_INVOKABLE static qreal cardX(int column, int rowLength, int columns, qreal gridWidth);
};

} // namespace tavrimo
