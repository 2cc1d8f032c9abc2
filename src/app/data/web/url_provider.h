#pragma once

#include "data/web/app_settings.h"

#include <QString>

namespace tavrimo {

// Addresses of the clinical-case task images.
class UrlProvider {
public:
    explicit UrlProvider(AppSettings settings);

    // ".png" for names that begin with "table", else ".jpg"; the name is percent-encoded, so a
    // name from a case text stays one file below the image root.
    QString taskImageUrl(const QString &name) const;

private:
    AppSettings m_settings;
};

} // namespace tavrimo
