#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QtQmlIntegration>

#include <memory>

namespace tavrimo {

// The Loader for components declared in files with `pragma ComponentBehavior: Bound`. Qt 6.4's Loader
// makes its item in a context of its own, which a bound component refuses; this one makes the item in
// the context the component was declared in, as a bound component needs. It sizes like Loader: with a
// width or height of its own it gives the item that size, otherwise it takes the item's size as its
// implicit size. Like Loader it is a focus scope. An asynchronous one makes its item a slice per frame
// through the engine's incubation controller (at once where the engine has none) and is `loading` meanwhile.
// While `holdsItemOut` holds, the item, made or being made, stays out of the scene and draws nothing: an item in
// the scene asks for a frame at each change, hidden or not (`holdsItemOut: loading` places it once whole).
// With `passesKeyboardOn` (a bar's slot whose control may go), an item that goes while it holds the keyboard hands
// it to the control that takes its place, else to the control before the slot: Qt would leave it on the slot itself.
class BoundLoader : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QQmlComponent *sourceComponent READ sourceComponent WRITE setSourceComponent NOTIFY sourceComponentChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool asynchronous READ asynchronous WRITE setAsynchronous NOTIFY asynchronousChanged)
    Q_PROPERTY(bool holdsItemOut READ holdsItemOut WRITE setHoldsItemOut NOTIFY holdsItemOutChanged)
    Q_PROPERTY(bool passesKeyboardOn READ passesKeyboardOn WRITE setPassesKeyboardOn NOTIFY passesKeyboardOnChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QObject *item READ item NOTIFY itemChanged)
public:
    explicit BoundLoader(QQuickItem *parent = nullptr);
    ~BoundLoader() override;

    QQmlComponent *sourceComponent() const { return m_component; }
    void setSourceComponent(QQmlComponent *component);
    bool active() const { return m_active; }
    void setActive(bool active);
    bool asynchronous() const { return m_asynchronous; }
    void setAsynchronous(bool asynchronous);
    bool holdsItemOut() const { return m_holdsItemOut; }
    void setHoldsItemOut(bool holds);
    bool passesKeyboardOn() const { return m_passesKeyboardOn; }
    void setPassesKeyboardOn(bool passes);
    bool loading() const;
    QObject *item() const { return m_object; }
    // Makes the rest of an asynchronous item at once.
    Q_INVOKABLE void finishLoading();

signals:
    void sourceComponentChanged();
    void activeChanged();
    void asynchronousChanged();
    void holdsItemOutChanged();
    void passesKeyboardOnChanged();
    void loadingChanged();
    void itemChanged();
    void loaded();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    class Incubator;

    void load();
    void make();
    void adopt(QObject *object);
    void finish();
    void incubationEnded(QQmlIncubator::Status status);
    bool itemHoldsKeyboard() const;
    void passKeyboardOn();
    void clear();
    void updateSize(bool ownGeometryChanged);

    QPointer<QQmlComponent> m_component;
    bool m_active = true;
    bool m_asynchronous = false;
    bool m_holdsItemOut = false;
    bool m_passesKeyboardOn = false;
    std::unique_ptr<Incubator> m_incubator;
    QPointer<QObject> m_object;
    QPointer<QQuickItem> m_item;
    bool m_updatingSize = false;
};

} // namespace tavrimo
