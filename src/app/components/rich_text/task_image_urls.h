#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tavrimo {

// The addresses of task images for the views; the composition root gives the URL provider's rule.
class TaskImageUrls : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The full address of the task image of a name.
    using Resolve = std::function<QString(const QString &name)>;

    void setProvider(Resolve resolve) { m_resolve = std::move(resolve); }

    // Empty until a provider is set, so the image shows its failure text.
    Q_INVOKABLE QUrl urlFor(const QString &name) const { return m_resolve ? QUrl(m_resolve(name)) : QUrl(); }

private:
    Resolve m_resolve;
};

} // namespace tavrimo
