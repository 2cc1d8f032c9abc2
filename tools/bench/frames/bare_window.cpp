/*
 * Draws a minimal QML page, a white rectangle with one centred text, and returns the times of its
 * frames. The constructor shows the page and lets its first frames pass, so draw measures a
 * settled window. Pages share one QML engine per process, and the animation driver is likewise
 * made once.
 */
#include "bare_window.h"

#include "components/kit/tinted_icon_provider.h"
#include "components/theme/app_theme.h"
#include "components/theme/theme_accessor.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <cstdlib>

using namespace tavrimo;

SteppedAnimations &steppedAnimations()
{
    static auto *driver = [] {
        auto *made = new SteppedAnimations;
        made->install();
        return made;
    }();
    return *driver;
}

QQmlEngine &appQmlEngine()
{
    // Never deleted, so it outlasts the pages made with it.
    static QQmlEngine *engine = [] {
        auto *made = new QQmlEngine;
        made->addImportPath(QStringLiteral("qrc:/"));
        made->addImageProvider(QLatin1String(TintedIconProvider::providerId), new TintedIconProvider);
        // The Tavrimo.Kit types must be registered by now, as qmlTypeId finds only registered
        // ones.
        made->singletonInstance<ThemeAccessor *>(qmlTypeId("Tavrimo.Kit", 1, 0, "ThemeAccessor"))
            ->setTheme(AppThemeBuilder::build(false, true));
        return made;
    }();
    return *engine;
}

void showAt(QQuickWindow &window, QQuickItem *item, QSize size)
{
    window.resize(size);
    // This sets the visual parent only; the caller still owns the item.
    item->setParentItem(window.contentItem());
    item->setSize(size);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::abort();
}

BareWindow::BareWindow(QSize size)
{
    QQmlComponent plain(&appQmlEngine());
    plain.setData("import QtQuick\nRectangle { color: \"white\"; property int n: 0\n"
                  "Text { anchors.centerIn: parent; text: \"Вопрос \" + parent.n } }",
                  QUrl(QStringLiteral("qrc:/Bare.qml")));
    page.reset(qobject_cast<QQuickItem *>(plain.create()));
    showAt(window, page.get(), size);
    // Its first frames make the glyphs and the scene once; the measured page's are made before its measure too.
    if (!pump.settle())
        std::abort();
}

std::vector<double> BareWindow::draw(int frames)
{
    std::vector<double> times;
    // Raising n changes the bound text, so there is something new to draw. The count carries on
    // from one call to the next.
    pump.draw(
        frames, [this] { page->setProperty("n", page->property("n").toInt() + 1); }, times);
    return times;
}
