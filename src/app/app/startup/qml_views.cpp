#include "app/startup/qml_views.h"

#include "components/kit/tinted_icon_provider.h"
#include "components/theme/bundled_fonts.h"

#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <stdexcept>

void qml_register_types_Tavrimo_Kit();

namespace tavrimo {

void prepareQmlEngine(QQmlEngine &engine)
{
    static const bool typesRegistered = [] {
        qml_register_types_Tavrimo_Kit();
        loadBundledFonts();
        return true;
    }();
    Q_UNUSED(typesRegistered);
    engine.addImportPath(QStringLiteral("qrc:/"));
    if (!engine.imageProvider(QString::fromLatin1(TintedIconProvider::providerId)))
        engine.addImageProvider(QString::fromLatin1(TintedIconProvider::providerId), new TintedIconProvider);
}

void loadImageFormatPlugins()
{
    // Asking what can be read loads each plugin once; the picture that needs one then finds it loaded.
    QImageReader::supportedImageFormats();
}

QQuickItem *createQmlView(QQmlEngine &engine, const QString &typeName, const QVariantMap &properties)
{
    // Created by type, so a view can move between folders; the base address names no real file.
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import Tavrimo\n%1 {}\n").arg(typeName).toUtf8(),
                      QUrl(QStringLiteral("qrc:/Tavrimo/root/%1Root.qml").arg(typeName)));
    QObject *object = component.createWithInitialProperties(properties);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        delete object;
        throw std::runtime_error("Cannot create " + typeName.toStdString() + ": "
                                 + component.errorString().toStdString());
    }
    return item;
}

} // namespace tavrimo
