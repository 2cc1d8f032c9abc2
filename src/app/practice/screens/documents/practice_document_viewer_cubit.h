#pragma once

#include "common/state/state_holder.h"
#include "practice/screens/documents/practice_document_sharer.h"
#include "practice/screens/documents/practice_document_viewer_state.h"

#include <QRectF>
#include <QUrl>
#include <QtQmlIntegration>
#include <memory>

namespace tavrimo {

// Downloads one document for the viewer, follows the viewer's pages and shares the downloaded file.
class PracticeDocumentViewerCubit : public TAVRIMO_STATE_HOLDER(StateHolder<PracticeDocumentViewerState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the practice assembly")
    // The downloaded document; empty while there is none.
    Q_PROPERTY(QUrl fileUrl READ fileUrl NOTIFY stateChanged)
    Q_PROPERTY(bool hasFile READ hasFile NOTIFY stateChanged)
    // Shown instead of the document; empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    // -1 until the viewer has rendered the document.
    Q_PROPERTY(int totalPages READ totalPages NOTIFY stateChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY stateChanged)
    Q_PROPERTY(bool canShare READ canShare NOTIFY stateChanged)
    // The message of a share that failed, for one state only.
    Q_PROPERTY(QString shareError READ shareError NOTIFY stateChanged)
public:
    static inline const QString kNoConnection = QStringLiteral("Нет подключения к интернету");
    static inline const QString kNotFound = QStringLiteral("Файл не найден");
    static inline const QString kCannotOpen = QStringLiteral("Не удалось открыть документ");
    static inline const QString kCannotShare = QStringLiteral("Не удалось поделиться файлом");

    PracticeDocumentViewerCubit(std::unique_ptr<PracticeDocumentSharer> sharer, QString url, QString title,
                                QObject *parent = nullptr);

    QUrl fileUrl() const;
    bool hasFile() const { return state().file.has_value(); }
    QString error() const { return state().error.value_or(QString()); }
    int totalPages() const { return state().totalPages.value_or(-1); }
    int currentPage() const { return state().currentPage; }
    bool canShare() const { return hasFile() && !state().sharing; }
    QString shareError() const { return state().shareError.value_or(QString()); }

    // Downloads the document, the first time only.
    QCoro::Task<> init();
    Q_INVOKABLE void start();

    // A negative value is no value.
    Q_INVOKABLE void onPagesRendered(int pageCount);
    Q_INVOKABLE void onPageChanged(int page);
    Q_INVOKABLE void onPdfRenderError();

    // `origin` is the share button's rectangle on the screen; an empty one when it is not laid out.
    QCoro::Task<> share(std::optional<QRectF> origin);
    Q_INVOKABLE void onShareTap(const QRectF &origin);

private:
    void update(const std::function<void(PracticeDocumentViewerState &)> &change);

    std::shared_ptr<PracticeDocumentSharer> m_sharer;
    QString m_url;
    QString m_title;
    bool m_started = false;
};

} // namespace tavrimo
