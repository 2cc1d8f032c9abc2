#pragma once

#include <QImage>
#include <QObject>
#include <QPdfDocument>
#include <QQmlEngine>
#include <QSizeF>
#include <QUrl>

namespace tavrimo {

// A downloaded PDF opened for the viewer. Its pages are drawn by `PracticePdfPage` while the window's
// scene is being synchronised, so no page is ever drawn from a document that is already gone (Qt 6.4's
// own page image loads in a background thread and may outlive the document it reads).
class PracticePdfDocument : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY statusChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY statusChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY statusChanged)

public:
    explicit PracticePdfDocument(QObject *parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    bool ready() const { return m_document.status() == QPdfDocument::Status::Ready; }
    bool failed() const { return m_document.status() == QPdfDocument::Status::Error; }
    int pageCount() const { return ready() ? m_document.pageCount() : 0; }

    Q_INVOKABLE QSizeF pagePointSize(int page) const;
    QImage render(int page, QSize size);

signals:
    void sourceChanged();
    void statusChanged();

private:
    QUrl m_source;
    QPdfDocument m_document;
};

} // namespace tavrimo
