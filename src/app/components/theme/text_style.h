#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

namespace tavrimo {

// One text style. An inherited style takes the application font (Roboto); a non-inherited one names its family
// and falls back to Roboto when that family is not installed.
struct TextStyle {
    Q_GADGET
    QML_VALUE_TYPE(textStyle)
    Q_PROPERTY(QFont font READ font CONSTANT)
    Q_PROPERTY(double lineHeight READ lineHeight CONSTANT)
public:
    bool inherit = true;
    QString family;
    double size = 14;
    int weight = 400;
    double letterSpacing = 0;
    // Line height as a multiple of the size; 0 keeps the font's natural height.
    double heightFactor = 0;

    QFont font() const;
    // Line height in pixels; 0 when the font's natural height applies.
    double lineHeight() const { return heightFactor * size; }

    bool operator==(const TextStyle &) const = default;
};

} // namespace tavrimo
