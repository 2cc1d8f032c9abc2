/*
 * Fills a 64 by 48 picture with one flat colour and encodes it in memory, throwing when Qt cannot
 * write the asked format.
 */
#include "task_images.h"

#include <QBuffer>
#include <QImage>
#include <stdexcept>

namespace testing_support {

QByteArray taskImage(const char *format)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(0x3f, 0x7f, 0xbf));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        throw std::runtime_error(std::string("cannot encode a task image as ") + format);
    return bytes;
}

} // namespace testing_support
