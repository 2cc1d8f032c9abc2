#include "components/result_charts/circular_chart.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <numbers>

namespace tavrimo {

namespace {

// Angles are turned into radians with 3.14 / 180, not pi / 180: a full sweep is 6.28 radians and
// the round caps close the small gap.
constexpr double radiansPerDegree = 3.14 / 180;
constexpr double startRadians = -90 * radiansPerDegree;

// A clockwise angle in radians as the painter's counter-clockwise degrees.
double painterDegrees(double clockwiseRadians)
{
    return -clockwiseRadians * 180 / std::numbers::pi;
}

} // namespace

CircularChart::CircularChart(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

template <typename T>
void CircularChart::change(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    emit inputsChanged();
    update();
}

void CircularChart::setColor(ChartColor color)
{
    change(m_color, color);
}

void CircularChart::setColorIndex(int index)
{
    setColor(static_cast<ChartColor>(std::clamp(index, 0, static_cast<int>(ChartColor::red))));
}

void CircularChart::setProgress(qreal progress)
{
    change(m_progress, progress);
}

void CircularChart::setStrokeWidth(qreal width)
{
    change(m_strokeWidth, width);
}

void CircularChart::setOuterStrokeWidth(qreal width)
{
    change(m_outerStrokeWidth, width);
}

void CircularChart::setColors(const ResultsScreenColors &colors)
{
    change(m_colors, colors);
}

void CircularChart::paint(QPainter *painter)
{
    // The item is larger than the canvas by the outer stroke, so the outer circle is not cut at the edges.
    const qreal w = width() - m_outerStrokeWidth;
    const QPointF centre(width() / 2, height() / 2);
    const qreal d = w - (20 + m_strokeWidth);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);

    painter->setPen(QPen(chartOuterColor(m_color, m_colors), m_outerStrokeWidth));
    painter->drawEllipse(centre, w / 2, w / 2);

    painter->setPen(QPen(chartBaseColor(m_color, m_colors), m_strokeWidth));
    painter->drawEllipse(centre, d / 2, d / 2);

    if (m_progress <= 0)
        return;
    const auto [start, end] = chartGradientColors(m_color, m_colors);
    // The gradient runs over the square at the origin, not the one around the centre.
    QLinearGradient gradient(QPointF(d, 0), QPointF(0, d));
    gradient.setColorAt(0, start);
    gradient.setColorAt(1, end);
    const QRectF square(centre.x() - d / 2, centre.y() - d / 2, d, d);
    QPainterPath arc;
    arc.arcMoveTo(square, painterDegrees(startRadians));
    arc.arcTo(square, painterDegrees(startRadians), painterDegrees(m_progress * 360 * radiansPerDegree));
    painter->setPen(QPen(QBrush(gradient), m_strokeWidth, Qt::SolidLine, Qt::RoundCap));
    painter->drawPath(arc);
}

} // namespace tavrimo

#include "moc_circular_chart.cpp"
