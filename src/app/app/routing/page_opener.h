#pragma once

#include <QCoroTask>
#include <QString>
#include <QVariant>

#include <functional>

namespace tavrimo {

class AppRouter;

// Opens a page another feature owns and completes with the result it is popped with. The root fills
// it with the name from the owner's route table, so a feature never spells another's route name.
using OpenPage = std::function<QCoro::Task<QVariant>(QVariant arguments)>;

OpenPage pageOpener(AppRouter &router, QString name);

} // namespace tavrimo
