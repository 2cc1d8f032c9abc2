#pragma once

#include "components/result_charts/chart_color.h"
#include "components/theme/app_colors.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace tavrimo {

// The ring of a percentage: a thin outer circle, the base ring and the progress arc with a
// gradient, in the colours of its band. Repaints only when one of its inputs changes. The item is
// `outerStrokeWidth` wider and higher than the chart, which the outer circle's stroke overhangs.
class CircularChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // A `ChartColor` by its position.
    Q_PROPERTY(int color READ colorIndex WRITE setColorIndex NOTIFY inputsChanged)
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY inputsChanged)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY inputsChanged)
    Q_PROPERTY(qreal outerStrokeWidth READ outerStrokeWidth WRITE setOuterStrokeWidth NOTIFY inputsChanged)
    Q_PROPERTY(tavrimo::ResultsScreenColors colors READ colors WRITE setColors NOTIFY inputsChanged)
public:
    explicit CircularChart(QQuickItem *parent = nullptr);

    ChartColor color() const { return m_color; }
    void setColor(ChartColor color);
    int colorIndex() const { return static_cast<int>(m_color); }
    void setColorIndex(int index);
    qreal progress() const { return m_progress; }
    void setProgress(qreal progress);
    qreal strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(qreal width);
    qreal outerStrokeWidth() const { return m_outerStrokeWidth; }
    void setOuterStrokeWidth(qreal width);
    const ResultsScreenColors &colors() const { return m_colors; }
    void setColors(const ResultsScreenColors &colors);

    void paint(QPainter *painter) override;

signals:
    void inputsChanged();

private:
    template <typename T>
    void change(T &field, const T &value);

    ChartColor m_color = ChartColor::red;
    qreal m_progress = 0;
    qreal m_strokeWidth = 30;
    qreal m_outerStrokeWidth = 5;
    ResultsScreenColors m_colors;
};

} // namespace tavrimo
