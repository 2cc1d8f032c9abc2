#pragma once

#include "practice/screens/documents/practice_pdf_document.h"

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

namespace tavrimo {

// One page of a `PracticePdfDocument`, drawn at the item's size in device pixels. It is painted while the
// scene is synchronised and the owning thread waits, so the document cannot go away under it.
class PracticePdfPage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavrimo::PracticePdfDocument *document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)

public:
    explicit PracticePdfPage(QQuickItem *parent = nullptr);

    PracticePdfDocument *document() const { return m_document; }
    void setDocument(PracticePdfDocument *document);
    int page() const { return m_page; }
    void setPage(int page);

    void paint(QPainter *painter) override;

signals:
    void documentChanged();
    void pageChanged();

private:
    void forget();

    QPointer<PracticePdfDocument> m_document;
    int m_page = 0;
    // The last drawing, kept while the size stays.
    QImage m_drawn;
};

} // namespace tavrimo
