/*
 * Renders an SVG onto a transparent image, then floods it with the asked colour so that only the
 * icon's alpha remains.
 */
#include "components/kit/tinted_icon_provider.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>

namespace tavrimo {

namespace {

// The SVG renderer takes a file path, not a URL, so "qrc:/a.svg" becomes ":/a.svg".
QString localPath(const QUrl &url)
{
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return url.toLocalFile();
}

} // namespace

TintedIconProvider::TintedIconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage TintedIconProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // The first slash parts colour from URL; slashes within the URL are expected encoded.
    const qsizetype slash = id.indexOf(u'/');
    const QColor color(QUrl::fromPercentEncoding(id.left(slash).toUtf8()));
    const QUrl source(QUrl::fromPercentEncoding(id.mid(slash + 1).toUtf8()));

    QSvgRenderer renderer(localPath(source));
    const QSize target = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : renderer.defaultSize();
    // An unreadable icon with no requested size gives one transparent pixel, as an image cannot be
    // painted or shown without a size.
    QImage image(target.isEmpty() ? QSize(1, 1) : target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter);
        // Keeps the icon's shape and coverage, replaces its colour.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
    }
    if (size != nullptr)
        *size = image.size();
    return image;
}

} // namespace tavrimo
