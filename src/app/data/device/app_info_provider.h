#pragma once

#include <QCoroTask>
#include <QString>

namespace tavrimo {

class AppInfoProvider {
public:
    virtual ~AppInfoProvider() = default;
    // The package version without its build number, e.g. "2.3.1".
    virtual QCoro::Task<QString> getAppVersion() = 0;
};

} // namespace tavrimo
