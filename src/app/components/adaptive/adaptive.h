#pragma once

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class QQuickItem;
class QQuickWindow;

namespace tavrimo {

// What `Adaptive.isLargeScreen` reads for one view: whether the window holding it is large.
class AdaptiveAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isLargeScreen READ isLargeScreen NOTIFY isLargeScreenChanged)
public:
    explicit AdaptiveAttached(QObject *owner);

    bool isLargeScreen() const { return m_isLargeScreen; }

signals:
    void isLargeScreenChanged();

private:
    void followWindow(QQuickWindow *window);
    void update();

    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_widthConnection;
    bool m_isLargeScreen = false;
};

// The one large-layout rule: a logical width of at least 800 is large.
class Adaptive : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Adaptive only offers the attached isLargeScreen")
    QML_ATTACHED(tavrimo::AdaptiveAttached)
public:
    static constexpr double largeScreenMinWidth = 800;

    static bool isLargeScreen(double logicalWidth) { return logicalWidth >= largeScreenMinWidth; }

    static AdaptiveAttached *qmlAttachedProperties(QObject *owner) { return new AdaptiveAttached(owner); }
};

} // namespace tavrimo
