#pragma once

#include "practice/documents/practice_document_sharer.h"

#include <QCoroSignal>
#include <QObject>
#include <exception>
#include <vector>

namespace testing_support {

// A document sharer that records its calls. Each operation answers at once, unless the test holds it:
// a held call finishes when the test releases it. `downloadError` and `shareError` make them fail.
class FakePracticeDocumentSharer final : public tavrimo::PracticeDocumentSharer {
public:
    struct Download {
        QString title;
        QString url;
    };
    struct Share {
        QString filePath;
        std::optional<QRectF> origin;
        QString subject;
    };

    QString file = QStringLiteral("/documents/passport.pdf");
    std::exception_ptr downloadError;
    std::exception_ptr shareError;
    bool holdDownloads = false;
    bool holdShares = false;
    std::vector<Download> downloads;
    std::vector<Share> shares;

    void releaseDownloads() { m_downloadGate.setObjectName(m_downloadGate.objectName() + u'.'); }
    void releaseShares() { m_shareGate.setObjectName(m_shareGate.objectName() + u'.'); }

    QCoro::Task<QString> download(QString title, QString url) override
    {
        downloads.push_back({title, url});
        if (holdDownloads)
            co_await qCoro(&m_downloadGate, &QObject::objectNameChanged);
        if (downloadError)
            std::rethrow_exception(downloadError);
        QString result = file;
        co_return result;
    }

    QCoro::Task<> share(QString filePath, std::optional<QRectF> origin, QString subject) override
    {
        shares.push_back({filePath, origin, subject});
        if (holdShares)
            co_await qCoro(&m_shareGate, &QObject::objectNameChanged);
        if (shareError)
            std::rethrow_exception(shareError);
    }

private:
    QObject m_downloadGate;
    QObject m_shareGate;
};

} // namespace testing_support
