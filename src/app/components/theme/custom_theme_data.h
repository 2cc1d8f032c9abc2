#pragma once

#include "components/theme/text_style.h"

#include <QColor>
#include <QObject>
#include <QtQmlIntegration>

namespace tavrimo {

// The older fixed theme kept beside the app theme; only its body text (error texts of inline images) is used.
struct CustomThemeData {
    Q_GADGET
    QML_VALUE_TYPE(customThemeData)
    Q_PROPERTY(tavrimo::TextStyle bodyStyle MEMBER bodyStyle CONSTANT)
    Q_PROPERTY(QColor bodyColor MEMBER bodyColor CONSTANT)
public:
    TextStyle bodyStyle;
    QColor bodyColor;

    // Built once: the toolkit's medium body text at 18 px, regular weight, in black.
    static const CustomThemeData &instance();

    bool operator==(const CustomThemeData &) const = default;
};

} // namespace tavrimo
