#include "app/startup/qml_views.h"

#include "components/kit/tinted_icon_provider.h"
#include "components/theme/bundled_fonts.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <stdexcept>

void qml_register_types_Tavrimo();

namespace tavrimo {

void prepareQmlEngine(QQmlEngine &engine)
{
    static const bool typesRegistered = [] {
        qml_register_types_Tavrimo();
        loadBundledFonts();
        return true;
    }();
    Q_UNUSED(typesRegistered);
    engine.addImportPath(QStringLiteral("qrc:/"));
    if (!engine.imageProvider(QString::fromLatin1(TintedIconProvider::providerId)))
        engine.addImageProvider(QString::fromLatin1(TintedIconProvider::providerId), new TintedIconProvider);
}

QQuickItem *createQmlView(QQmlEngine &engine, const QString &url, const QVariantMap &properties)
{
    QQmlComponent component(&engine, QUrl(url));
    QObject *object = component.createWithInitialProperties(properties);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        delete object;
        throw std::runtime_error("Cannot create " + url.toStdString() + ": " + component.errorString().toStdString());
    }
    return item;
}

} // namespace tavrimo
