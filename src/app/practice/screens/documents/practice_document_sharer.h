#pragma once

#include <QCoroTask>
#include <QRectF>
#include <QString>
#include <optional>

namespace tavrimo {

class StopRequest;

// Downloads an official practice document and hands it on to the user. Keeps no state.
class PracticeDocumentSharer {
public:
    virtual ~PracticeDocumentSharer() = default;

    // The path of the local file now holding the document at `url`; `title` names the file when the
    // address does not. Throws NoInternetConnectionException, ResourceNotFoundException (the server has
    // no such file) or another error; StoppedOnRequest once `stop` (none: never) asks it to stop.
    virtual QCoro::Task<QString> download(QString title, QString url, const StopRequest *stop) = 0;

    // Offers the downloaded file to the user; `origin` is the on-screen rectangle of the control that
    // asked (none while it is not laid out), `subject` the document's title. Throws when it could not.
    virtual QCoro::Task<> share(QString filePath, std::optional<QRectF> origin, QString subject) = 0;
};

} // namespace tavrimo
