/*
 * Keeps the list of names in step with the navigator's push, pop, remove and replace notices.
 */
#include "app/routing/app_routing_back_stack.h"

#include "components/navigation/route.h"

#include <stdexcept>

namespace tavrimo {

bool AppRoutingBackStack::contains(const QString &name) const
{
    // Without the check for an empty name, any open unnamed route would make contains("") true.
    return !name.isEmpty() && m_names.contains(name);
}

void AppRoutingBackStack::didPush(Route &route, Route *)
{
    m_names.append(route.name());
}

void AppRoutingBackStack::didPop(Route &, Route *)
{
    if (!m_names.isEmpty())
        m_names.removeLast();
}

void AppRoutingBackStack::didRemove(Route &route, Route *)
{
    const qsizetype index = m_names.lastIndexOf(route.name());
    if (index >= 0)
        m_names.removeAt(index);
}

void AppRoutingBackStack::didReplace(Route &newRoute, Route &oldRoute)
{
    // takeLast compares and removes in one step: ["/", "/home"] with "/home" replaced by
    // "/courses" becomes ["/", "/courses"].
    if (m_names.isEmpty() || m_names.takeLast() != oldRoute.name())
        throw std::logic_error("Replaced route is not last, this isn't supported yet.");
    m_names.append(newRoute.name());
}

} // namespace tavrimo
