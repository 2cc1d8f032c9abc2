/*
 * Keeps one page builder per route name and refuses a second one for the same name.
 */
#include "app/routing/page_factory_registry.h"

#include <stdexcept>

namespace tavrimo {

void PageFactoryRegistry::registerPage(const QString &name, NamedPageFactory factory)
{
    if (m_named.contains(name))
        throw std::logic_error("A page is already registered for " + name.toStdString());
    m_named.insert(name, std::move(factory));
}

// The pointer leads into the hash, so copy the builder before registering more.
const PageFactoryRegistry::NamedPageFactory *PageFactoryRegistry::find(const QString &name) const
{
    const auto found = m_named.constFind(name);
    return found == m_named.cend() ? nullptr : &found.value();
}

} // namespace tavrimo
