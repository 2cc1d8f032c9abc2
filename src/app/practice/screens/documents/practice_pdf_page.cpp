/*
 * Paints one PDF page from a kept image. A change of document, page, item size or document status
 * drops that image and asks for a repaint. The next paint renders the page again at the item's
 * size in device pixels.
 */
#include "practice/screens/documents/practice_pdf_page.h"

#include <QPainter>
#include <QQuickWindow>

namespace tavrimo {

PracticePdfPage::PracticePdfPage(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    // A page leaves its paper unpainted: it is white in either theme, as printed.
    setFillColor(Qt::white);
    setOpaquePainting(true);
    connect(this, &QQuickItem::widthChanged, this, &PracticePdfPage::forget);
    connect(this, &QQuickItem::heightChanged, this, &PracticePdfPage::forget);
}

void PracticePdfPage::setDocument(PracticePdfDocument *document)
{
    if (document == m_document)
        return;
    // Without this the previous document's status changes would go on clearing the new page's
    // drawing.
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = document;
    if (document)
        connect(document, &PracticePdfDocument::statusChanged, this, &PracticePdfPage::forget);
    forget();
    emit documentChanged();
}

void PracticePdfPage::setPage(int page)
{
    if (page == m_page)
        return;
    m_page = page;
    forget();
    emit pageChanged();
}

void PracticePdfPage::forget()
{
    m_drawn = QImage();
    update();
}

void PracticePdfPage::paint(QPainter *painter)
{
    if (!m_document || width() <= 0 || height() <= 0)
        return;
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels = (size() * ratio).toSize();
    // A 300 by 400 item at ratio 2 needs a 600 by 800 image. The null image left by forget() has
    // size 0 by 0, so it is rendered anew.
    if (m_drawn.size() != pixels)
        m_drawn = m_document->render(m_page, pixels);
    painter->drawImage(boundingRect(), m_drawn);
}

} // namespace tavrimo
