#pragma once

#include "common/async/stop_request.h"
#include "practice/screens/documents/practice_document_sharer.h"
#include "support/test_gate.h"

#include <exception>
#include <vector>

namespace testing_support {

// A document sharer that records its calls. Each operation answers at once, unless the test holds it:
// a held call finishes when the test releases it, a held download also once it is asked to stop (with
// StoppedOnRequest). `downloadError` and `shareError` make them fail.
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

    void releaseDownloads() { m_downloadGate.open(); }
    void releaseShares() { m_shareGate.open(); }

    QCoro::Task<QString> download(QString title, QString url, const tavrimo::StopRequest *stop) override
    {
        downloads.push_back({title, url});
        if (holdDownloads) {
            if (stop)
                QObject::connect(stop, &tavrimo::StopRequest::stopRequested, [this] { releaseDownloads(); });
            auto released = m_downloadGate.passage();
            co_await std::move(released);
            if (stop && stop->requested())
                throw tavrimo::StoppedOnRequest();
        }
        if (downloadError)
            std::rethrow_exception(downloadError);
        QString result = file;
        co_return result;
    }

    QCoro::Task<> share(QString filePath, std::optional<QRectF> origin, QString subject) override
    {
        shares.push_back({filePath, origin, subject});
        if (holdShares) {
            auto released = m_shareGate.passage();
            co_await std::move(released);
        }
        if (shareError)
            std::rethrow_exception(shareError);
    }

private:
    TestGate m_downloadGate;
    TestGate m_shareGate;
};

} // namespace testing_support
