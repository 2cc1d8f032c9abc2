/*
 * Holds one PDF, opened from a local file URL, and hands out page sizes and images only while it
 * is ready; otherwise both come back empty.
 */
#include "practice/screens/documents/practice_pdf_document.h"

namespace tavrimo {

PracticePdfDocument::PracticePdfDocument(QObject *parent) : QObject(parent)
{
    connect(&m_document, &QPdfDocument::statusChanged, this, &PracticePdfDocument::statusChanged);
}

void PracticePdfDocument::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    // A URL that is not a local file, an empty one included, closes the document that was open.
    if (source.isLocalFile())
        m_document.load(source.toLocalFile());
    else
        m_document.close();
}

QSizeF PracticePdfDocument::pagePointSize(int page) const
{
    return ready() ? m_document.pagePointSize(page) : QSizeF();
}

QImage PracticePdfDocument::render(int page, QSize size)
{
    return ready() ? m_document.render(page, size) : QImage();
}

} // namespace tavrimo
