#include "app/home/home_assembly.h"

namespace tavrimo {

// The "Тесты" tab.
HomeTab HomeAssembly::createTestsPage(CourseId, QObject *)
{
    return homeTabPlaceholder(QStringLiteral("Тесты"));
}

} // namespace tavrimo
