/*
 * Paints three concentric discs sized by the item's width alone; the height only places their
 * centre.
 */
#include "components/result_charts/waves_chart.h"

#include <QPainter>

namespace tavrimo {

WavesChart::WavesChart(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void WavesChart::setColors(const ResultsScreenColors &colors)
{
    if (colors == m_colors)
        return;
    // Only the waves colour is painted.
    const bool repaint = colors.waves != m_colors.waves;
    // Assigned after the comparison above, which would otherwise find no difference and skip the
    // repaint.
    m_colors = colors;
    emit colorsChanged();
    if (repaint)
        update();
}

void WavesChart::paint(QPainter *painter)
{
    const qreal w = width();
    const QPointF centre(w / 2, height() / 2);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // Largest first, so the opacities add up inwards: the middle reaches 1 - 0.9 * 0.8 * 0.6,
    // about 0.57.
    const std::pair<qreal, float> discs[] = {{w / 2, 0.1f}, {w / 2 - 25, 0.2f}, {w / 2 - 50, 0.4f}};
    for (const auto &[radius, opacity] : discs) {
        // At a width of 80 the radii are 40, 15 and -10, so the last disc is left out.
        if (radius <= 0)
            continue;
        QColor color = m_colors.waves;
        color.setAlphaF(opacity);
        painter->setBrush(color);
        painter->drawEllipse(centre, radius, radius);
    }
}

} // namespace tavrimo

#include "moc_waves_chart.cpp"
