#pragma once

#include "data/web/url_provider.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tavrimo {

// The addresses of task images for the views, from the application's URL provider.
class TaskImageUrls : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    void setProvider(std::optional<UrlProvider> provider) { m_provider = std::move(provider); }

    // Empty until a provider is set, so the image shows its failure text.
    Q_INVOKABLE QUrl urlFor(const QString &name) const
    {
        return m_provider ? QUrl(m_provider->taskImageUrl(name)) : QUrl();
    }

private:
    std::optional<UrlProvider> m_provider;
};

} // namespace tavrimo
