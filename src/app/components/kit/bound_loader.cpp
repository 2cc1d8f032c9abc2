/*
 * Makes an item from a component and drives it through one cycle: load() clears the old item, then
 * make() starts the new one, either at once or through an incubator. Both ways pass through
 * adopt(), which takes ownership and sizes the item before its creation completes, and a success
 * ends in finish(), which announces it. A change of component or activity before the loader itself
 * is complete is only stored; componentComplete() then does the first load. The incubator object
 * outlives the incubation it ran, so loading() asks for its status and not merely for its
 * presence.
 */
#include "components/kit/bound_loader.h"

#include <QQmlContext>
#include <QQmlInfo>

namespace tavrimo {

// Passes the engine's callbacks on to the loader. The initial state comes when the object exists
// but its completion has not run, the same moment at which make() calls adopt() itself.
class BoundLoader::Incubator : public QQmlIncubator {
public:
    explicit Incubator(BoundLoader &loader) : QQmlIncubator(Asynchronous), m_loader(loader) {}

protected:
    void setInitialState(QObject *object) override { m_loader.adopt(object); }
    void statusChanged(Status status) override { m_loader.incubationEnded(status); }

private:
    BoundLoader &m_loader;
};

BoundLoader::BoundLoader(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
}

BoundLoader::~BoundLoader()
{
    // An unfinished incubation ends here, and its callbacks find no incubator to report on.
    const std::unique_ptr<Incubator> incubator = std::move(m_incubator);
    if (incubator)
        incubator->clear();
}

bool BoundLoader::loading() const
{
    return m_incubator != nullptr && m_incubator->isLoading();
}

void BoundLoader::finishLoading()
{
    if (loading())
        m_incubator->forceCompletion();
}

void BoundLoader::setAsynchronous(bool asynchronous)
{
    if (m_asynchronous == asynchronous)
        return;
    m_asynchronous = asynchronous;
    emit asynchronousChanged();
}

void BoundLoader::setHoldsItemOut(bool holds)
{
    if (m_holdsItemOut == holds)
        return;
    m_holdsItemOut = holds;
    emit holdsItemOutChanged();
    // Only the visual parent changes; the loader stays the item's QObject parent and so its owner.
    if (m_item)
        m_item->setParentItem(holds ? nullptr : this);
}

void BoundLoader::setPassesKeyboardOn(bool passes)
{
    if (m_passesKeyboardOn == passes)
        return;
    m_passesKeyboardOn = passes;
    emit passesKeyboardOnChanged();
}

void BoundLoader::setSourceComponent(QQmlComponent *component)
{
    if (m_component == component)
        return;
    m_component = component;
    emit sourceComponentChanged();
    if (isComponentComplete())
        load();
}

void BoundLoader::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
    if (isComponentComplete())
        load();
}

void BoundLoader::componentComplete()
{
    QQuickItem::componentComplete();
    load();
}

void BoundLoader::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        updateSize(true);
}

void BoundLoader::load()
{
    // Read before the item leaves the scene: Qt moves the keyboard off it as it goes.
    const bool passesKeyboard = m_passesKeyboardOn && itemHoldsKeyboard();
    clear();
    make();
    if (passesKeyboard)
        passKeyboardOn();
}

bool BoundLoader::itemHoldsKeyboard() const
{
    const QQuickItem *focused = window() ? window()->activeFocusItem() : nullptr;
    return m_item && focused && (focused == m_item || m_item->isAncestorOf(focused));
}

void BoundLoader::passKeyboardOn()
{
    if (!isVisible())
        return;
    // A control made whole in its place, the item itself or one inside it, takes it; one still being made is not in
    // the Tab order yet.
    QQuickItem *next = loading() ? nullptr : nextItemInFocusChain(true);
    // The search forward may run past the slot to a later control. That one is not in place, so
    // the search turns back to the control before the slot.
    const bool inPlace = m_item && next && (next == m_item || m_item->isAncestorOf(next));
    QQuickItem *control = inPlace ? next : nextItemInFocusChain(false);
    if (control && control != this && control->activeFocusOnTab())
        control->forceActiveFocus(Qt::TabFocusReason);
}

void BoundLoader::make()
{
    if (!m_active || !m_component)
        return;
    // A component without a creation context of its own is made in the loader's.
    QQmlContext *context = m_component->creationContext();
    if (context == nullptr)
        context = qmlContext(this);
    if (m_asynchronous) {
        m_incubator = std::make_unique<Incubator>(*this);
        m_component->create(*m_incubator, context);
        // Where the engine has no incubation controller, create() ends the incubation before it
        // returns, and incubationEnded() has then already reported it.
        if (m_incubator && m_incubator->isLoading())
            emit loadingChanged();
        return;
    }
    // Creation is split so that adopt() runs in between: the bindings and completion handlers that
    // run in completeCreate() find the item already owned and sized.
    QObject *object = m_component->beginCreate(context);
    if (object == nullptr) {
        qmlWarning(this) << m_component->errors();
        return;
    }
    adopt(object);
    m_component->completeCreate();
    finish();
}

void BoundLoader::adopt(QObject *object)
{
    object->setParent(this);
    m_object = object;
    m_item = qobject_cast<QQuickItem *>(object);
    // An object that is not a visual item is still owned and given out as `item`, but there is
    // nothing to place or size.
    if (!m_item)
        return;
    if (!m_holdsItemOut)
        m_item->setParentItem(this);
    for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::implicitWidthChanged,
                              &QQuickItem::implicitHeightChanged})
        connect(m_item, signal, this, [this] { updateSize(false); });
    updateSize(true);
}

void BoundLoader::finish()
{
    emit itemChanged();
    emit loaded();
}

void BoundLoader::incubationEnded(QQmlIncubator::Status status)
{
    if (status == QQmlIncubator::Loading || !m_incubator)
        return;
    if (status == QQmlIncubator::Error)
        qmlWarning(this) << m_incubator->errors();
    emit loadingChanged();
    // A failed incubation ends the loading without itemChanged or loaded.
    if (status == QQmlIncubator::Ready)
        finish();
}

void BoundLoader::clear()
{
    if (m_incubator && m_incubator->isLoading()) {
        // The incubator deletes the half-made item itself.
        m_incubator->clear();
        m_object = nullptr;
        m_item = nullptr;
        emit loadingChanged();
    }
    if (!m_object)
        return;
    // The item may be what asked for the change, so it goes on a later turn; it leaves the scene now.
    if (m_item) {
        disconnect(m_item, nullptr, this, nullptr);
        m_item->setParentItem(nullptr);
        m_item->setVisible(false);
    }
    m_object->deleteLater();
    m_object = nullptr;
    m_item = nullptr;
    // Without an item the loader asks for no room. The pointers are emptied first, so handlers of
    // these signals read a null `item`.
    setImplicitSize(0, 0);
    emit itemChanged();
}

// With a width of 200 and no height set, an item of implicit size 120 by 40 is made 200 wide, and
// the loader's implicit size becomes 120 by 40. The implicit width is read in that case because
// the item's width would only echo the loader's own.
void BoundLoader::updateSize(bool ownGeometryChanged)
{
    if (!m_item)
        return;
    if (ownGeometryChanged && widthValid())
        m_item->setWidth(width());
    if (ownGeometryChanged && heightValid())
        m_item->setHeight(height());
    // Setting the implicit size can resize the loader, which comes back here through
    // geometryChange(); the flag keeps that inner call from setting it again.
    if (m_updatingSize)
        return;
    m_updatingSize = true;
    setImplicitSize(widthValid() ? m_item->implicitWidth() : m_item->width(),
                    heightValid() ? m_item->implicitHeight() : m_item->height());
    m_updatingSize = false;
}

} // namespace tavrimo

#include "moc_bound_loader.cpp"
