/*
 * Binds a route name to a router, which must outlive the returned function.
 */
#include "app/routing/page_opener.h"

#include "app/routing/app_router.h"

namespace tavrimo {

OpenPage pageOpener(AppRouter &router, QString name)
{
    return [&router, name = std::move(name)](QVariant arguments) { return router.push(name, std::move(arguments)); };
}

} // namespace tavrimo
