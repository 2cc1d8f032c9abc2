#pragma once

#include <QQuickImageProvider>

namespace tavrimo {

// Paints a single-colour vector icon in a given colour, without shader effects, so icons also show
// on the software renderer. Image ids are "<colour>/<icon url>", both percent-encoded.
class TintedIconProvider : public QQuickImageProvider {
public:
    static constexpr const char *providerId = "tinted";

    TintedIconProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace tavrimo
