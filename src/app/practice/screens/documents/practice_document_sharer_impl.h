#pragma once

#include "practice/screens/documents/practice_document_sharer.h"

namespace tavrimo {

class FileRevealer;
class WebService;

// Stores documents in a folder of the application's own (readable by the user alone), each written
// whole under its cleaned name, replacing an earlier download of that name; sharing shows the file in
// the file manager.
class PracticeDocumentSharerImpl final : public PracticeDocumentSharer {
public:
    PracticeDocumentSharerImpl(const WebService &web, QString folder, FileRevealer &revealer);

    QCoro::Task<QString> download(QString title, QString url, const StopRequest *stop) override;
    QCoro::Task<> share(QString filePath, std::optional<QRectF> origin, QString subject) override;

private:
    const WebService &m_web;
    QString m_folder;
    FileRevealer &m_revealer;
};

} // namespace tavrimo
