#pragma once

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

namespace testing_support {

// A real PDF of `pages` A4 pages, each with its number in large black letters on white, written by the
// platform's own PDF writer.
inline QByteArray pdfFixture(int pages)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(72);
        QPainter painter(&writer);
        QFont font = painter.font();
        font.setPixelSize(96);
        painter.setFont(font);
        for (int page = 1; page <= pages; ++page) {
            if (page > 1)
                writer.newPage();
            painter.fillRect(QRect(40, 40, 300, 300), Qt::black);
            painter.drawText(QPoint(60, 480), QStringLiteral("Страница %1").arg(page));
        }
    }
    return bytes;
}

} // namespace testing_support
