#pragma once

#include "components/navigation/navigator_observer.h"

#include <QString>
#include <QStringList>

namespace tavrimo {

// Mirrors the names of the navigator's routes, oldest first, so routers can ask whether a route
// is open before pushing a second copy. Unnamed routes are kept with an empty name.
class AppRoutingBackStack : public NavigatorObserver {
public:
    bool contains(const QString &name) const;
    bool isEmpty() const { return m_names.isEmpty(); }
    const QStringList &names() const { return m_names; }

    void didPush(Route &route, Route *previous) override;
    void didPop(Route &route, Route *previous) override;
    void didRemove(Route &route, Route *previous) override;
    // Only the topmost route may be replaced; anything else throws.
    void didReplace(Route &newRoute, Route &oldRoute) override;

private:
    QStringList m_names;
};

} // namespace tavrimo
