#pragma once

#include <QCoroTask>
#include <QUrl>

namespace tavrimo {

// Opens a web address outside the application: in the system browser or the application
// registered for it.
class ExternalLinkOpener {
public:
    virtual ~ExternalLinkOpener() = default;

    // Whether it opened; only http and https addresses with a host are ever opened.
    virtual QCoro::Task<bool> open(QUrl url) = 0;
};

// An http or https address with a host: the only kind ever opened outside the application.
bool isWebAddress(const QUrl &url);

} // namespace tavrimo
