#pragma once

#include "components/theme/app_colors.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace tavrimo {

// The marathon's chart: three discs around the centre in the waves colour, fainter outwards.
class WavesChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavrimo::ResultsScreenColors colors READ colors WRITE setColors NOTIFY colorsChanged)
public:
    explicit WavesChart(QQuickItem *parent = nullptr);

    const ResultsScreenColors &colors() const { return m_colors; }
    void setColors(const ResultsScreenColors &colors);

    void paint(QPainter *painter) override;

signals:
    void colorsChanged();

private:
    ResultsScreenColors m_colors;
};

} // namespace tavrimo
