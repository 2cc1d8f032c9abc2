#include "components/kit/bound_loader.h"

#include <QQmlContext>
#include <QQmlInfo>

namespace tavrimo {

BoundLoader::BoundLoader(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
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
    clear();
    if (!m_active || !m_component)
        return;
    QQmlContext *context = m_component->creationContext();
    if (context == nullptr)
        context = qmlContext(this);
    QObject *object = m_component->beginCreate(context);
    if (object == nullptr) {
        qmlWarning(this) << m_component->errors();
        return;
    }
    object->setParent(this);
    m_object = object;
    m_item = qobject_cast<QQuickItem *>(object);
    if (m_item) {
        m_item->setParentItem(this);
        for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged,
                                  &QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged})
            connect(m_item, signal, this, [this] { updateSize(false); });
        updateSize(true);
    }
    m_component->completeCreate();
    emit itemChanged();
    emit loaded();
}

void BoundLoader::clear()
{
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
    setImplicitSize(0, 0);
    emit itemChanged();
}

void BoundLoader::updateSize(bool ownGeometryChanged)
{
    if (!m_item)
        return;
    if (ownGeometryChanged && widthValid())
        m_item->setWidth(width());
    if (ownGeometryChanged && heightValid())
        m_item->setHeight(height());
    if (m_updatingSize)
        return;
    m_updatingSize = true;
    setImplicitSize(widthValid() ? m_item->implicitWidth() : m_item->width(),
                    heightValid() ? m_item->implicitHeight() : m_item->height());
    m_updatingSize = false;
}

} // namespace tavrimo

#include "moc_bound_loader.cpp"
