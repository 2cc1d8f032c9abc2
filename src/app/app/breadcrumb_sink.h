#pragma once

#include <QString>
#include <QVariantMap>

namespace tavrimo {

// Where navigation leaves its breadcrumbs (the crash reporter, in the application).
class BreadcrumbSink {
public:
    virtual ~BreadcrumbSink() = default;
    virtual void addBreadcrumb(const QString &message, const QString &category, const QVariantMap &data) = 0;
};

} // namespace tavrimo
