#include "app/home/home_assembly.h"

namespace tavrimo {

// The "Профиль" tab.
HomeTab HomeAssembly::createProfilePage(CourseId, QObject *)
{
    return homeTabPlaceholder(QStringLiteral("Профиль"));
}

} // namespace tavrimo
