#pragma once

#include <QString>
#include <QUrl>

namespace tavrimo {

class AppRouter;
class PageFactoryRegistry;

// Pages any feature may use.

// The view of an app-wide dialog, one of screens/dialogs.
QUrl appDialogView(const char *file);

// A dialog that answers through the router alone: its page's one property is "router".
void registerRouterDialog(PageFactoryRegistry &pages, const QString &name, const QUrl &view, AppRouter &router);

// "/zoom_image": a picture over the whole window, from any page that shows one.
void registerZoomImagePage(PageFactoryRegistry &pages);

} // namespace tavrimo
